#pragma once
// A small underlined caption that opens a new e-mail to its address through the
// desktop's mail program.
#include <QLabel>

namespace zevavir {

class MailLinkLabel : public QLabel {
    Q_OBJECT
public:
    MailLinkLabel(const QString& caption, const QString& address, QWidget* parent = nullptr);
    QString address() const { return address_; }
    QUrl mailUrl() const;

signals:
    void opened(const QUrl& url);

protected:
    void mouseReleaseEvent(QMouseEvent*) override;
    void keyPressEvent(QKeyEvent*) override;

private:
    void open();
    QString address_;
};

}  // namespace zevavir
