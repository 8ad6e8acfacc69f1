// Draws the application icon and the splash image: a glossy red play triangle in front of a blue
// shield, 512 x 512 with transparency. Run by the "images" target; the PNGs are committed.

#include <QDir>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cstdio>

namespace {

constexpr int side = 512;

// The left half runs down from the top point to the tip, and the right half mirrors it about x =
// 256: 76 and 436 both lie 180 away. Moving one side's points means moving the other's.
QPainterPath shieldPath()
{
    QPainterPath path;
    path.moveTo(256, 40);
    path.cubicTo(206, 78, 142, 94, 76, 94);
    path.cubicTo(76, 318, 136, 414, 256, 480);
    path.cubicTo(376, 414, 436, 318, 436, 94);
    path.cubicTo(370, 94, 306, 78, 256, 40);
    path.closeSubpath();
    return path;
}

// The last transform added acts first: a point is moved so that the centre is the origin, scaled,
// and moved back. The shield spans 76 to 436 by 40 to 480, centre (256, 260), so with 0.9 its top
// goes from 40 to 260 - 198 = 62.
QPainterPath scaledAboutCentre(const QPainterPath &path, qreal factor)
{
    const QPointF centre = path.boundingRect().center();
    QTransform transform;
    transform.translate(centre.x(), centre.y());
    transform.scale(factor, factor);
    transform.translate(-centre.x(), -centre.y());
    return transform.map(path);
}

// A triangle whose corners are rounded by the given radius.
QPainterPath roundedTriangle(const QPointF (&corner)[3], qreal radius)
{
    QPainterPath path;
    for (int i = 0; i < 3; ++i) {
        // Adding 2 modulo 3 steps back one corner without a negative index: for i = 0 it gives
        // corner 2.
        const QPointF previous = corner[(i + 2) % 3];
        const QPointF here = corner[i];
        const QPointF next = corner[(i + 1) % 3];
        const QLineF in(here, previous);
        const QLineF out(here, next);
        // pointAt takes a fraction of the line, hence the division. For corner (178, 146) the edge
        // down is 248 long, so with radius 34 the curve leaves at (178, 180). Two corners in the
        // same place would divide by zero, and a radius above half an edge would make neighbouring
        // curves overlap.
        const QPointF entry = in.pointAt(radius / in.length());
        const QPointF exit = out.pointAt(radius / out.length());
        if (i == 0)
            path.moveTo(entry);
        else
            path.lineTo(entry);
        // The corner itself is the control point, so the curve bends towards it without touching
        // it.
        path.quadTo(here, exit);
    }
    path.closeSubpath();
    return path;
}

QPainterPath playTriangle()
{
    const QPointF corner[3] = { { 178, 146 }, { 178, 394 }, { 392, 270 } };
    return roundedTriangle(corner, 34);
}

// A soft shadow of the shape: drawn small and scaled up smoothly, which blurs it.
QImage softShadow(const QPainterPath &shape, const QColor &color, qreal shrink)
{
    // A larger shrink leaves fewer pixels and a softer edge: 512 / 12 gives 43 pixels a side.
    const int small = qRound(side / shrink);
    QImage image(small, small, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(1.0 / shrink, 1.0 / shrink);
    painter.fillPath(shape, color);
    // Painting must be over before the image is read.
    painter.end();
    return image.scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

struct GlossAlpha
{
    int top;
    int bottom;
};

// A white highlight fading downwards, in an ellipse, inside the shape.
void paintGloss(QPainter &painter, const QPainterPath &shape, const QRectF &ellipse,
                GlossAlpha alpha)
{
    // Restoring drops the clip, which would otherwise cut off whatever is painted next.
    painter.save();
    painter.setClipPath(shape);
    // On the shield the fade runs from y = 62, the inner shape's top, to the ellipse's bottom at
    // -140 + 380 = 240.
    QLinearGradient gloss(0, shape.boundingRect().top(), 0, ellipse.bottom());
    gloss.setColorAt(0, QColor(255, 255, 255, alpha.top));
    gloss.setColorAt(1, QColor(255, 255, 255, alpha.bottom));
    QPainterPath glossShape;
    glossShape.addEllipse(ellipse);
    painter.fillPath(glossShape, gloss);
    painter.restore();
}

void drawShield(QPainter &painter)
{
    const QPainterPath outer = shieldPath();
    painter.drawImage(QPointF(0, 10), softShadow(outer, QColor(0, 0, 0, 150), 12));

    // Rim: a bright bevel from top to bottom.
    QLinearGradient rim(0, 40, 0, 480);
    rim.setColorAt(0, QColor("#e3f2fd"));
    rim.setColorAt(0.5, QColor("#64b5f6"));
    rim.setColorAt(1, QColor("#0d47a1"));
    painter.fillPath(outer, rim);

    const QPainterPath inner = scaledAboutCentre(outer, 0.9);
    QLinearGradient body(0, 60, 0, 470);
    body.setColorAt(0, QColor("#42a5f5"));
    body.setColorAt(0.55, QColor("#1565c0"));
    body.setColorAt(1, QColor("#0a2f6b"));
    painter.fillPath(inner, body);

    // The left half a little lighter, as on a heraldic shield.
    painter.save();
    painter.setClipPath(inner);
    painter.fillRect(QRectF(0, 0, 256, side), QColor(255, 255, 255, 28));
    painter.restore();
    paintGloss(painter, inner, { 20, -140, 472, 380 }, { 120, 0 });

    painter.setPen(QPen(QColor(8, 30, 70, 160), 3));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(outer);
}

void drawPlayTriangle(QPainter &painter)
{
    const QPainterPath triangle = playTriangle();
    painter.drawImage(QPointF(10, 14), softShadow(triangle, QColor(0, 0, 0, 170), 10));

    // A white border keeps the red apart from the blue behind it.
    painter.setPen(
        QPen(QColor(255, 255, 255, 235), 14, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(triangle);

    QRadialGradient body(QPointF(230, 220), 230);
    body.setColorAt(0, QColor("#ff6f60"));
    body.setColorAt(0.5, QColor("#e53935"));
    body.setColorAt(1, QColor("#8e0000"));
    // Painted over the border's inner half: of the 14 wide pen, 7 stay visible outside the
    // triangle.
    painter.fillPath(triangle, body);

    paintGloss(painter, triangle, { 100, 60, 330, 212 }, { 190, 20 });
}

QImage drawIcon()
{
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    drawShield(painter);
    drawPlayTriangle(painter);
    painter.end();
    // PNG holds straight alpha, while the painter worked on premultiplied colours.
    return image.convertToFormat(QImage::Format_ARGB32);
}

bool save(const QImage &image, const QString &path)
{
    if (image.save(path, "PNG"))
        return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s ICONS_DIR IMAGES_DIR\n", argv[0]);
        return 2;
    }
    const QDir icons(QString::fromLocal8Bit(argv[1]));
    const QDir images(QString::fromLocal8Bit(argv[2]));
    const QImage icon = drawIcon();
    // When the icon cannot be written the splash is not tried.
    const bool ok = save(icon, icons.filePath(QStringLiteral("app_icon.png")))
        && save(icon, images.filePath(QStringLiteral("splash.png")));
    return ok ? 0 : 1;
}
