#pragma once
// The measures the content checks apply, kept apart from the data so each can
// be shown on a small fixture to catch what it is meant to catch.
#include <QString>
#include <QStringList>
#include <QVector>

#include "ContentSources.h"
#include "TextTopics.h"

namespace zevavir::reports {
struct TextBox;
}

namespace zevavir::contenttest {

// What is wrong with a table's keys against the keys the booklet asks for:
// a key missing, present more than once, not asked for, or with an empty text.
// One Japanese-free line per problem, naming the key and the row positions.
QStringList keyProblems(const QVector<TextRow>& rows, const QVector<KeyPair>& expected);

// Shared character trigrams over the smaller text's trigram set, whitespace
// (line breaks, full-width spaces) removed first. 0 when either has none.
double trigramOverlap(const QString& a, const QString& b);

struct NamedText {
    QString name, text;
};
struct Likeness {
    QString a, b;
    double overlap = 0;
};
// Every pair of the texts with its overlap, highest first.
QVector<Likeness> pairwiseOverlaps(const QVector<NamedText>& texts);

// A text laid out in a page box by the reports' own layout code.
struct BoxFit {
    int lines = 0;     // lines the text needs at the box width
    int capacity = 0;  // whole lines the box height holds
    bool cut() const { return lines > capacity; }
    double fill() const { return capacity ? double(lines) / capacity : 0; }
};
BoxFit measureInBox(const QString& text, const reports::TextBox& box);
// "142.5 × 49 mm, ＭＳ 明朝 10 pt"
QString describeBox(const reports::TextBox& box);

// Places where 氏 stands as a mansion name (氏宿, or between mansion names as
// in 亢・氏・房); 14 is 氐. Each hit is the text around it.
QStringList mansionNameSlips(const QString& text);

}  // namespace zevavir::contenttest
