// The main menu on a screen of two device pixels to a logical pixel (Qt's scaling at 200 %).
#include "app/main_menu.h"
#include "support/doubles.h"

#include <QCoreApplication>
#include <QLabel>
#include <gtest/gtest.h>

TEST(MainMenuOnADenseScreen, ShowsTheFinerPicturesAtTheirSizeAndPointsWithTheFingertip)
{
    Doubles d;
    d.writeLines("thelists.dat", {"Animaux", "le chat", "cat"});
    First* menu = First::showMainMenu();
    QCoreApplication::processEvents();
    ASSERT_EQ(menu->devicePixelRatioF(), 2.0);

    const QPixmap icon = menu->findChild<QLabel*>("TileIcon(0)")->pixmap();
    EXPECT_EQ(icon.devicePixelRatio(), 2.0);
    EXPECT_EQ(icon.size(), QSize(64, 64));
    EXPECT_EQ(icon.deviceIndependentSize().toSize(), QSize(32, 32));

    // The pointer is as large as on a plain screen, and its hot spot, given in the picture's own
    // pixels, is still the fingertip.
    const QCursor pointer = menu->findChild<QWidget*>("Tile(0)")->cursor();
    EXPECT_EQ(pointer.pixmap().size(), QSize(64, 64));
    EXPECT_EQ(pointer.hotSpot(), QPoint(20, 2));
    menu->closeFromCode();
    QCoreApplication::processEvents();
}
