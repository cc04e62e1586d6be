#pragma once
// A report page: the paper, its margins and one body band holding elements
// placed in millimetres from the band's top-left corner. Each page template
// describes itself as a list of these elements; printing draws them in the
// order listed, band elements first, page-level elements after the band.
#include <QColor>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <memory>
#include <variant>
#include <deque>

class QPainter;

namespace zevavir::reports {

struct PageFrame {
    bool landscape = true;      // A4
    double leftMargin = 10;     // mm; the band starts at the top-left margin corner
    double topMargin = 10;
    double bandWidth = 277;
    double bandHeight = 189.5;
};

// One line (or a few lines) of text that sizes itself to its text.
struct Label {
    QString name;
    QPointF pos;                // top-left, or top-right with rightEdge
    QString family;             // designed family (ReportFonts.h)
    double pt = 10;
    QString text;               // "\n" separates lines
    QColor color = Qt::black;
    bool opaque = true;         // white background behind the text
    double fixedWidth = 0;      // > 0: the label keeps this width and cuts its text
    bool rightEdge = false;     // pos.x is the right edge: the label grows to the left
    QRectF centreIn;            // valid: the lines are centred in this rectangle
    double maxWidth = 0;        // > 0: a longer text is set smaller, down to minPt,
    double minPt = 0;           //   and then cut with "…", so it never runs past this width
};

// A label as it prints: the size its text is set at, its lines (cut to the
// label's maxWidth) and the rectangle they cover, in band millimetres.
struct LabelLayout {
    double pt = 0;
    QStringList lines;
    QRectF rect;
};
LabelLayout layOutLabel(const Label& label);

// Rich text of fixed size that prints only its whole lines that fit.
struct TextBox {
    QString name;
    QRectF rect;
    QString family;
    double pt = 10;
    QString text;
};

// An image stretched to its rectangle: a template picture named by `file`,
// or one loaded at fill time into `image`.
struct Picture {
    QString name;
    QRectF rect;
    QString file;               // relative to the program folder; empty = filled
    QImage image;
};

struct Shape {
    enum Kind { Circle, Rectangle, HorizontalLine, VerticalLine };
    Kind kind = Rectangle;
    QRectF rect;                // lines: position and length (width or height)
    double pen = 1;             // designed pen width (one unit = 1/96 inch)
    QColor color = Qt::black;
};

// Something drawn by code into a rectangle (the graphs).
class PageChart {
public:
    virtual ~PageChart() = default;
    virtual void draw(QPainter& painter, const QRectF& rectMm) const = 0;
};

struct Chart {
    QString name;
    QRectF rect;
    std::shared_ptr<PageChart> chart;
};

using Element = std::variant<Label, TextBox, Picture, Shape, Chart>;

class ReportPage {
public:
    ReportPage(QString className, PageFrame frame);
    virtual ~ReportPage();
    ReportPage(const ReportPage&) = delete;
    ReportPage& operator=(const ReportPage&) = delete;

    const QString& className() const { return className_; }
    const PageFrame& frame() const { return frame_; }

    // Building the template (band elements, in drawing order).
    Label& label(double x, double y, const QString& family, double pt, const QString& text,
                 const QString& name = {});
    TextBox& textBox(double x, double y, double w, double h, const QString& family, double pt,
                     const QString& name = {}, const QString& text = {});
    Picture& picture(double x, double y, double w, double h, const QString& file,
                     const QString& name = {});
    Shape& shape(Shape::Kind kind, double x, double y, double w, double h, double pen,
                 const QColor& color = Qt::black);
    Chart& chart(double x, double y, double w, double h, std::shared_ptr<PageChart> chart,
                 const QString& name = {});
    // The same kinds drawn after the band (placed relative to the page, given
    // here in band coordinates like everything else).
    Label& pageLabel(double x, double y, const QString& family, double pt, const QString& text,
                     const QString& name = {});
    Chart& pageChart(double x, double y, double w, double h, std::shared_ptr<PageChart> chart,
                     const QString& name = {});

    // The elements fills write to; an unknown name is a programming error.
    Label& labelNamed(const QString& name);
    TextBox& textBoxNamed(const QString& name);
    Picture& pictureNamed(const QString& name);
    const Label* findLabel(const QString& name) const;

    // The width from the label's left edge to the nearest element printed to
    // its right on the same lines (its lines at its designed size), less
    // `gapMm`; the band's right edge when nothing stands there.
    double roomRightOf(const Label& label, double gapMm = 1.5) const;
    const TextBox* findTextBox(const QString& name) const;

    // Relative file names of the pictures the template itself holds.
    QStringList templatePictureFiles() const;
    // Loads them from the program folder; throws PictureError.
    void loadTemplatePictures(const QString& programFolder);

    // Draws the whole page; the painter works in millimetres from the paper's
    // top-left corner.
    void render(QPainter& painter) const;

    const std::deque<Element>& bandElements() const { return band_; }
    const std::deque<Element>& pageElements() const { return page_; }

private:
    template <class T> T* find(const QString& name);
    void drawElement(QPainter& painter, const Element& element) const;

    QString className_;
    PageFrame frame_;
    std::deque<Element> band_;
    std::deque<Element> page_;
};

}  // namespace zevavir::reports
