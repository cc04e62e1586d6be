#pragma once
// The topics of the two text tables as the booklet asks for them: each Key1,
// the kind of value its key2 takes, and the page box its text prints in. The
// key2 values come from the program's own vocabulary (stem names, ten-god
// names, mansion numbers), so the expected keys follow the program.
#include <QString>
#include <QStringList>
#include <QVector>

namespace zevavir::contenttest {

enum class Key2Kind { None, DayStem, TenGod, Mansion };

struct TextTopic {
    QString folder;     // "db" (text table) or "db2" (sibling text table)
    QString key1;
    Key2Kind key2Kind;
    QString pageClass;  // template the text prints on
    QString box;        // its text box
};

struct KeyPair {
    QString key1, key2;
    bool operator==(const KeyPair&) const = default;
};

const QVector<TextTopic>& textTopics();
const TextTopic* findTopic(const QString& folder, const QString& key1);

// "甲".."癸", "比肩".."印綬" in code order, "1".."28" without 20, or one empty value.
QStringList key2Values(Key2Kind kind);

// Every key pair the booklet asks of the table in `folder`, topic by topic.
QVector<KeyPair> expectedKeys(const QString& folder);

// The booklet page number printed on a template ("TQRkantei6frm" -> 7); 0 if none.
int bookletPageOf(const QString& pageClass);

}  // namespace zevavir::contenttest
