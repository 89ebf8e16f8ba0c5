/*
 * Shows a picture that its view paints, and exports it as a PNG file, an SVG file or a clipboard
 * image. Screen and exports share one drawing routine, paintPicture, which gets the widget's size
 * on screen and pictureSize() for an export. Saving asks for the path, renders, writes and then
 * reports, so an exception on the way skips the success box.
 */
#include "ui/picture_window.h"

#include "common/file_io.h"
#include "ui/qt_text.h"
#include "ui/widgets.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgGenerator>

namespace vantrel {
namespace {

// A file name "curve" with the suffix "png" is offered as "curve.png".
FileRequest pictureRequest(const QString& filter, const QString& fileName, const QString& suffix) {
    FileRequest request;
    request.filters = {filter};
    request.fileName = fileName + QLatin1Char('.') + suffix;
    request.defaultSuffix = suffix;
    return request;
}

// The description is asked of the view at each query, so no copy here can go stale.
class AccessiblePicture : public QAccessibleWidget {
  public:
    explicit AccessiblePicture(PictureView* view) : QAccessibleWidget(view, QAccessible::Graphic) {}
    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Description) return static_cast<const PictureView*>(widget())->description();
        return QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface* accessiblePictureFactory(const QString& className, QObject* object) {
    // Qt tries the object's own class name first and then those of its base classes, so a view
    // subclass is matched here under PictureView's name. Null leaves other objects to Qt's other
    // factories.
    if (className == QLatin1String(PictureView::staticMetaObject.className()) && object &&
        object->isWidgetType())
        return new AccessiblePicture(static_cast<PictureView*>(object));
    return nullptr;
}

} // namespace

PictureView::PictureView(QWidget* parent) : QWidget(parent) {
    // The static's initialiser runs once, so the factory is installed with the first view and not
    // again for later ones.
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(accessiblePictureFactory);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    setFocusPolicy(Qt::StrongFocus);
}

void PictureView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    paintPicture(painter, size());
    // A frame in the highlight colour while the keyboard is on the picture; the style's own
    // focus frame would tint the whole picture.
    if (hasFocus()) {
        // The 2-pixel pen is centred on the rectangle's line, so the inset of 1 keeps the frame
        // inside the widget: at a width of 100 the lines lie at 1 and 99 and cover 0 to 2 and 98
        // to 100.
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(rect().adjusted(1, 1, -1, -1));
    }
}

// To be called once description() already gives the new text, as assistive tools may read it in
// response.
void PictureView::descriptionChanged() {
    if (!QAccessible::isActive()) return;
    QAccessibleEvent event(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
}

PictureWindow::PictureWindow(UserDialogs& dialogs, const QString& caption, QSize minimumClient,
                             const QString& fileName)
    : WindowBase(dialogs, caption, minimumClient, FrameKind::Window),
      pngRequest_(pictureRequest(QStringLiteral("PNG图片(*.png)"), fileName, QStringLiteral("png"))),
      svgRequest_(pictureRequest(QStringLiteral("SVG图片(*.svg)"), fileName, QStringLiteral("svg"))) {
    makeResizable(minimumClient);
    addMenu(*this, "picture", "图片(&P)",
            {{"savepng", "保存为PNG图片(&P)", QKeySequence(), [this] { savePng(); }},
             {"savesvg", "保存为SVG图片(&S)", QKeySequence(), [this] { saveSvg(); }},
             {"copypicture", "复制图片(&C)", QKeySequence(Qt::CTRL | Qt::Key_C), [this] { copyPicture(); }}});
}

QImage PictureWindow::pictureImage() const {
    const PictureView* view = pictureView();
    QImage image(view->pictureSize(), QImage::Format_ARGB32_Premultiplied);
    // A new QImage's pixels are uninitialised, so the background must be filled before painting.
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    view->paintPicture(painter, image.size());
    return image;
}

QByteArray PictureWindow::pictureSvg() const {
    const PictureView* view = pictureView();
    const QSize size = view->pictureSize();
    QBuffer buffer;
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(size);
    svg.setViewBox(QRect(QPoint(0, 0), size));
    svg.setTitle(windowTitle());
    QPainter painter(&svg);
    painter.setRenderHint(QPainter::Antialiasing);
    view->paintPicture(painter, size);
    // The generator writes the document to the buffer when painting ends, so the buffer must not
    // be read earlier.
    painter.end();
    // The generator gives the size in millimetres at 72 dots per inch, which browsers (96) and
    // Qt's own renderer (90) both turn into another size than the picture's: give it in pixels.
    QByteArray svgText = buffer.data();
    // Latin-1 gives one character per byte, so the match's offsets are also byte offsets into
    // svgText. A 640 by 480 picture gets width 640 and height 480; without a match the text stays
    // as generated.
    static const QRegularExpression millimetres(QStringLiteral("<svg width=\"[^\"]*\" height=\"[^\"]*\""));
    const QRegularExpressionMatch header = millimetres.match(QString::fromLatin1(svgText.left(200)));
    if (header.hasMatch()) {
        svgText.replace(header.capturedStart(), header.capturedLength(),
                        QStringLiteral("<svg width=\"%1\" height=\"%2\"")
                            .arg(size.width())
                            .arg(size.height())
                            .toLatin1());
    }
    return svgText;
}

void PictureWindow::savePicture(FileRequest& request, const std::function<QByteArray()>& render) {
    const auto path = dialogs().saveFile(this, request);
    if (!path) return;
    // Rendered only after a path is chosen, and completely before the file is created: cancelling
    // costs no rendering, and an exception while rendering leaves the file untouched.
    const QByteArray bytes = render();
    createFile(systemPath(*path),
               std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    dialogs().message(this, MessageIcon::Information, QStringLiteral("保存成功"),
                      QStringLiteral("图片保存成功！"));
}

void PictureWindow::savePng() {
    savePicture(pngRequest_, [this] {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        pictureImage().save(&buffer, "PNG");
        return png;
    });
}

void PictureWindow::saveSvg() {
    savePicture(svgRequest_, [this] { return pictureSvg(); });
}

void PictureWindow::copyPicture() {
    // The same white-backed image as the PNG file gets.
    QGuiApplication::clipboard()->setImage(pictureImage());
}

} // namespace vantrel
