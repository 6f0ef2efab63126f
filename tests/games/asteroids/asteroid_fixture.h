/*
 * Sets up the asteroid game for window tests. It builds a program folder holding pictures of the
 * sizes the game loads, installs a mixer that only records calls, sets the asteroid settings and
 * loads a one-pair word list. The constructor writes the list file and sets the current list
 * before it calls LoadCurrentList, which reads both. The destructor closes every window, then
 * removes the mixer and points the program folder back at the built one, so a fixture has to
 * outlive the windows its test opens.
 */
#pragma once

#include "data/app_state.h"
#include "data/word_list_file.h"
#include "sound/wave_mixer.h"
#include "platform/folders.h"
#include "support/doubles.h"

#include <QDir>
#include <QImage>
#include <QPainter>

// Records the mixer calls; a session can be refused.
class RecordingMixer final : public WaveMixer {
public:
    // Returns 0 when refuse is set and a nonzero session handle (7) otherwise, which is how a test
    // makes sound fail to start.
    int WaveMixInit() override
    {
        calls.append(QStringLiteral("init"));
        return refuse ? 0 : 7;
    }
    int WaveMixOpenWave(int, const QString& path) override
    {
        calls.append(QStringLiteral("open ") + QFileInfo(path).fileName());
        // Wave handles count up from 1 in the order the waves are opened. The log names wave 1
        // "laser" and any other wave "boom".
        return ++waves;
    }
    void WaveMixOpenChannel(int, int n) override { calls.append(QStringLiteral("channels %1").arg(n)); }
    void WaveMixActivate(int, bool) override { calls.append(QStringLiteral("activate")); }
    void WaveMixPlay(const PlayRequest& r) override
    {
        calls.append(QStringLiteral("play %1 on %2").arg(r.wave == 1 ? QStringLiteral("laser") : QStringLiteral("boom"))
                         .arg(r.channel));
    }
    void WaveMixCloseChannel(int) override { calls.append(QStringLiteral("close channels")); }
    void WaveMixFreeWave(int, int w) override { calls.append(QStringLiteral("free %1").arg(w)); }
    void WaveMixCloseSession(int) override { calls.append(QStringLiteral("close session")); }

    // Keeps only the entries containing "play", in call order.
    QStringList plays() const { return calls.filter(QStringLiteral("play")); }

    QStringList calls;
    bool refuse = false;
    int waves = 0;
};

// A program folder with small pictures of the sizes the game expects (40 x 40 rocks, a 40 x 30 ship,
// green where transparent), the mixer recorded, scores never placing, and a one-list word file.
struct AsteroidFixture {
    Doubles d;
    RecordingMixer mixer;

    AsteroidFixture()
    {
        QDir(d.dataFolder()).mkpath(QStringLiteral("program/images"));
        const QString images = d.path(QStringLiteral("program/images"));
        sheet(360, 40, 9).save(images + QStringLiteral("/a_large.bmp"));
        sheet(120, 30, 3).save(images + QStringLiteral("/m_sh.bmp"));
        QImage back(64, 64, QImage::Format_RGB32);
        back.fill(0xFF1D3557);
        back.save(images + QStringLiteral("/bck_002.bmp"));
        Folders::setProgramFolder(d.path(QStringLiteral("program")));
        setWaveMixer(&mixer);
        d.navigation.scoreAnswer = false;
        AppState& s = appState();
        s.asteroids.GameSpeed = 7;
        s.asteroids.ShowEnglish = true;
        s.asteroids.GameSoundOn = true;
        s.session.CurrentList = QStringLiteral("Animaux");
        d.writeLines(QStringLiteral("thelists.dat"), {QStringLiteral("Animaux"), QStringLiteral("chat"), QStringLiteral("cat")});
        LoadCurrentList();
    }
    ~AsteroidFixture()
    {
        // Windows are closed while the recording mixer is still installed, so any mixer call made
        // while closing reaches it and not a null mixer.
        closeAllWindows();
        setWaveMixer(nullptr);
        Folders::setProgramFolder(QStringLiteral(PARLEVO_PROGRAM_DIR));
    }

    // Lays out cells side by side, each w / cells wide, over a green background. Each cell is a
    // rectangle inset 4 px on every side, with red 0x80 + c × 8. For sheet(360, 40, 9), cell index
    // 2 covers x 84 to 115 and y 4 to 35 in 0x904020.
    static QImage sheet(int w, int h, int cells)
    {
        QImage img(w, h, QImage::Format_RGB32);
        img.fill(0xFF00FF00);
        QPainter p(&img);
        const int cw = w / cells;
        for (int c = 0; c < cells; ++c)
            p.fillRect(c * cw + 4, 4, cw - 8, h - 8, QColor(0x80 + c * 8, 0x40, 0x20));
        return img;
    }
};
