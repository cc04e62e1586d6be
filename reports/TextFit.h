#pragma once
// How the pages lay out text: every text is laid out at one fixed resolution,
// whatever device it is drawn on, so a text fits its box on paper exactly as it
// does in a test. A text box wraps at its width, sets its lines 120 % of the
// font size apart and prints only the whole lines that fit its height.
#include <QFont>
#include <QPointF>
#include <QString>
#include <memory>

class QPaintDevice;
class QPainter;
class QTextDocument;

namespace zevavir::reports {

constexpr double kLayoutDpi = 1200.0;
QPaintDevice* layoutDevice();
constexpr double mmToLayout(double mm) { return mm * kLayoutDpi / 25.4; }
constexpr double layoutToMm(double px) { return px * 25.4 / kLayoutDpi; }

struct TextFit {
    int lines = 0;         // lines of the text wrapped at the box width, counted up to
                           // one more than the box holds
    int fittingLines = 0;  // of those, the whole lines the box height holds
    bool fits() const { return fittingLines == lines; }
};

// The part of `text` a box of widthMm × heightMm could ever show at `pt`
// points: no more lines than the box holds, and no more characters than
// those lines could take at the narrowest glyph. What lies beyond cannot
// print, so a huge text costs no more to lay out than a normal one. `cut`
// says whether anything was left off (the text then does not fit).
QString textWithinReach(const QString& text, double pt, double widthMm, double heightMm, bool* cut = nullptr);

// How many lines of `text` (plain text, line breaks kept) a box of
// widthMm × heightMm holds in the designed font at `pt` points. Only the
// part within reach is laid out; a text cut there counts one line more
// than the box holds.
TextFit measureTextFit(const QString& text, const QString& designedFamily, double pt,
                       double widthMm, double heightMm);

// A text laid out for a box: what the page draws and what measureTextFit counts.
class BoxText {
public:
    BoxText(const QString& text, const QFont& font, double widthMm);
    ~BoxText();
    int lineCount() const;
    // Height in mm of the first `lines` lines, and how many whole lines fit heightMm.
    int linesFitting(double heightMm) const;
    double heightOfLines(int lines) const;
    // Draws the lines that fit heightMm with the box's top-left at (x, y);
    // the painter works in millimetres.
    void draw(QPainter& painter, double xMm, double yMm, double heightMm) const;

private:
    std::unique_ptr<QTextDocument> doc_;
    double linePitch_;  // layout pixels
};

// One line of text at the layout resolution: its width and height in mm, and
// drawing it with its top-left at a point given in mm.
double textWidthMm(const QString& text, const QFont& font);
double lineHeightMm(const QFont& font);
void drawTextLine(QPainter& painter, const QString& text, const QFont& font, QPointF topLeftMm);

}  // namespace zevavir::reports
