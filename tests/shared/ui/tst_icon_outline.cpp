// The rail's outlined icons: each name is one glyph of the icon font, and its
// outlined look is hollow where the glyph has room for it, never more ink.
#include "core/theme/app_theme.h"
#include "shared/ui/icon_outline.h"

#include <QImage>
#include <QPainter>
#include <QtTest>

using namespace bf;

namespace {

// How many pixels of a 48 x 48 icon the path covers.
int inked(const QPainterPath &path)
{
    QImage image(48, 48, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(path, Qt::black);
    painter.end();
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += qAlpha(image.pixel(x, y)) > 128 ? 1 : 0;
    return count;
}

} // namespace

class TestIconOutline : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void railIconsAreOutlinedGlyphs_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("hollow"); // a glyph of thin strokes only looks the same outlined
        QTest::newRow("smart_toy") << "smart_toy" << true;
        QTest::newRow("checklist") << "checklist" << false;
        QTest::newRow("support_agent") << "support_agent" << true;
        QTest::newRow("campaign") << "campaign" << true;
        QTest::newRow("workspace_premium") << "workspace_premium" << true;
        QTest::newRow("settings") << "settings" << true;
    }
    void railIconsAreOutlinedGlyphs()
    {
        QFETCH(QString, name);
        QFETCH(bool, hollow);
        const QPainterPath glyph = iconGlyph(AppTheme::iconFont(48), name, 48);
        QVERIFY(!glyph.isEmpty());
        // One glyph inside the icon's square: a name the font does not know
        // would be spelled out, several times as wide.
        const QRectF box = glyph.boundingRect();
        QVERIFY2(
            QRectF(-1, -1, 50, 50).contains(box),
            qPrintable(
                QStringLiteral("glyph at %1,%2 %3x%4").arg(box.x()).arg(box.y()).arg(box.width()).arg(box.height())));
        QVERIFY(box.width() > 24 && box.height() > 24);
        const int filled = inked(glyph);
        const int outlined = inked(iconOutline(glyph, 4));
        QVERIFY2(outlined > 0 && outlined <= filled, qPrintable(QStringLiteral("%1 of %2").arg(outlined).arg(filled)));
        if (hollow)
            QVERIFY2(outlined < filled, qPrintable(QStringLiteral("%1 of %2").arg(outlined).arg(filled)));
    }
};

QTEST_MAIN(TestIconOutline)
#include "tst_icon_outline.moc"
