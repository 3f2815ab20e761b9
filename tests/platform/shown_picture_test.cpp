#include "platform/shown_picture.h"

#include <QApplication>
#include <QWidget>

#include <gtest/gtest.h>

using namespace quilmar;

namespace
{

// A picture source that counts its calls.
struct CountedSource {
    int calls = 0;
    ShownPicture::Source source()
    {
        return [this] {
            ++calls;
            QPixmap picture(40, 30);
            picture.fill(Qt::red);
            return picture;
        };
    }
};

} // namespace

// A hidden box never makes its picture; showing makes it once, hiding (the
// box or its parent) lets it go, and the next showing makes it again.
TEST(ShownPictureTest, HoldsItsPictureOnlyWhileShown)
{
    QWidget window;
    CountedSource counted;
    auto* box = new ShownPicture(&window, counted.source());
    box->hide();
    window.show();
    EXPECT_FALSE(box->holdsPicture());
    EXPECT_EQ(counted.calls, 0);

    box->show();
    EXPECT_TRUE(box->holdsPicture());
    EXPECT_EQ(box->pixmap().size(), QSize(40, 30));
    box->raise();
    box->show();
    EXPECT_EQ(counted.calls, 1) << "a second show keeps the picture it has";

    box->hide();
    EXPECT_FALSE(box->holdsPicture());
    box->show();
    EXPECT_EQ(counted.calls, 2);

    window.hide(); // the parent goes: so does the picture
    EXPECT_FALSE(box->holdsPicture());
    window.show();
    EXPECT_TRUE(box->holdsPicture());
    EXPECT_EQ(counted.calls, 3);
}

// A box built while its window is not shown makes nothing until the window is.
TEST(ShownPictureTest, ANewSourceTakesEffectOnlyOnAShownBox)
{
    QWidget window;
    CountedSource first, second;
    auto* box = new ShownPicture(&window, first.source());
    box->setSource(second.source());
    EXPECT_EQ(first.calls + second.calls, 0);
    window.show();
    EXPECT_EQ(first.calls, 0);
    EXPECT_EQ(second.calls, 1);
    box->setSource(first.source());
    EXPECT_EQ(first.calls, 1) << "a shown box takes the new picture at once";
}

// The tiled box paints its tile repeated from its own corner, at any size.
TEST(TiledPictureTest, RepeatsItsTileOverTheWholeArea)
{
    QImage tile(3, 2, QImage::Format_RGB32);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            tile.setPixel(x, y, qRgb(10 * x, 100 + 50 * y, 7));
    TiledPicture box(QPixmap::fromImage(tile));
    box.resize(10, 7);
    const QImage painted = box.grab().toImage();
    ASSERT_EQ(painted.size(), QSize(10, 7));
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 10; ++x)
            EXPECT_EQ(painted.pixel(x, y) & 0xffffff, tile.pixel(x % 3, y % 2) & 0xffffff) << x << "," << y;
}
