// One tick of the asteroid game's main loop (twenty rocks and the ship restored, moved, drawn on the
// stage and copied to the window as changed rectangles) on an 800 x 600 and a 1920 x 1080 stage, and
// on a 1920 x 1080 stage of a dense screen (scale 2: 3840 x 2160 device pixels, the pictures drawn at
// twice the size), next to the same frame drawn by repainting the whole stage, the yardstick the
// rectangles beat.
#include "games/asteroids/asteroid_field.h"
#include "platform/folders.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

QImage sheet(int w, int h, int cells)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(0xFF00FF00);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const int cw = w / cells;
    p.setBrush(QColor(0xF4, 0xA2, 0x61));
    for (int c = 0; c < cells; ++c)
        p.drawEllipse(c * cw + 3, 3, cw - 6, h - 6);
    return img;
}

// Pictures of the sizes the game ships, so the figures do not depend on the generated ones.
struct Pictures {
    QTemporaryDir dir;
    Pictures()
    {
        QDir(dir.path()).mkpath(QStringLiteral("images"));
        sheet(360, 40, 9).save(dir.filePath(QStringLiteral("images/a_large.bmp")));
        sheet(144, 36, 3).save(dir.filePath(QStringLiteral("images/m_sh.bmp")));
        QImage back(128, 128, QImage::Format_RGB32);
        back.fill(0xFF1D3557);
        back.save(dir.filePath(QStringLiteral("images/bck_002.bmp")));
        Folders::setProgramFolder(dir.path());
    }
};

struct Target final : TileTarget {
    mGDI::SurfacePtr window;
    double ScaleWidth() const override { return window->width() * 15.0; }
    double ScaleHeight() const override { return window->height() * 15.0; }
    mGDI::HDC hdc() const override { return window.get(); }
};

struct Game {
    Target target;
    AsteroidField field;

    Game(int w, int h, int scale)
    {
        static Pictures pictures;
        mGDI::CreateSurface(false, target.window, w, h, scale);
        target.window->changed = [](const QRect&) {};
        field.playWidth = w;
        field.playHeight = h;
        field.load(&target, scale);
        field.placeRocks(0);  // they animate but never reach the ship
        field.resetStage(w, h);
        field.centreShip();
        mGDI::BitBlt(target.window.get(), 0, 0, w, h, field.stage().hdc(), 0, 0, mGDI::SRCCOPY);
    }
};

void MainTick(benchmark::State& state)
{
    Game game(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), static_cast<int>(state.range(2)));
    int n = 0;
    for (auto _ : state) {
        const bool left = (n / 20) % 2 == 0;
        game.field.frame(game.target.window.get(), left, !left);
        ++n;
    }
}

void FullRepaint(benchmark::State& state)
{
    const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
    Game game(w, h, static_cast<int>(state.range(2)));
    int n = 0;
    for (auto _ : state) {
        const bool left = (n / 20) % 2 == 0;
        game.field.backdrop().TileDC(game.field.stage().hdc(), w, h);
        game.field.frame(game.target.window.get(), left, !left);
        mGDI::BitBlt(game.target.window.get(), 0, 0, w, h, game.field.stage().hdc(), 0, 0, mGDI::SRCCOPY);
        ++n;
    }
}

} // namespace

BENCHMARK(MainTick)->Args({800, 600, 1})->Args({1920, 1080, 1})->Args({1920, 1080, 2});
BENCHMARK(FullRepaint)->Args({800, 600, 1})->Args({1920, 1080, 1})->Args({1920, 1080, 2});

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
