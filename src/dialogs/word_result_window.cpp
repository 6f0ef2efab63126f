/*
 * Builds the window that ends a round. It holds an optional picture on the left, an optional
 * title, the current word and its meaning from appState, an optional time line and the question.
 * "Oui" and "Non" close the window and run the again or stop callback. Lines are stacked down from
 * the top in twips, and the height is worked out from where the buttons end. The window is
 * therefore as tall as its content or the picture needs.
 */
#include "dialogs/word_result_window.h"

#include "data/app_state.h"
#include "platform/folders.h"
#include "platform/twips.h"
#include "sound/sound_system.h"
#include "ui/controls.h"
#include "ui/keyboard_access.h"
#include "ui/window_style.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <algorithm>

namespace {

// Width of the window in twips; the constructor computes its height.
constexpr double kWidth = 6600;

} // namespace

WordResultWindow::WordResultWindow(const Look& look, std::function<void()> again, std::function<void()> stop,
                                   std::function<bool()> stayInFrontWhile)
    : CloseAwareWindow(nullptr, Qt::Dialog), again_(std::move(again)), stop_(std::move(stop))
{
    setObjectName(look.objectName);
    // The 4800 height given here is replaced by setFixedSize once the content's height is known.
    WindowStyle::makeFixedDialog(this, look.caption, kWidth, 4800);
    // Its close box ends the program: a stray Escape must not.
    KeyboardAccess::closeOnEscape(this, false);
    WindowStyle::setBackgroundColour(this, 0x00EEFAF1);
    QLabel* background = WindowStyle::addBackgroundPicture(this, QStringLiteral("tessory.jpg"));

    const AppState& state = appState();
    double left = 240;
    if (!look.picture.isEmpty()) {
        auto* picture = new QLabel(this);
        picture->setObjectName(QStringLiteral("Foot1"));
        picture->setAccessibleName(QStringLiteral("le Fran\u00E7ais, sain et sauf"));
        picture->setScaledContents(true);
        picture->setPixmap(QPixmap(Folders::imagePath(look.picture)));
        WindowStyle::setTwipsGeometry(picture, 300, 700, 1300, 2560);
        // With a picture, the text column starts to its right: 6600 - 1800 - 240 = 4560 twips
        // wide. Without one it is 6600 - 240 - 240 = 6120.
        left = 1800;
    }
    const double width = kWidth - left - 240;

    // Centred lines in the colour of each: the word and its meaning large, the words around them plain.
    const auto line = [](const QFont& font, quint32 colour) {
        return Controls::Look().withFont(font).withColour(colour).aligned(Qt::AlignCenter).wrapped();
    };
    double top = 150;
    if (!look.title.isEmpty()) {
        Controls::label(this, QStringLiteral("Title"), look.title,
                        line(WindowStyle::serif(20.25, true, true), 0x004139EF).at({left, top, width, 560}));
        top += 620;
    } else {
        top += 200;
    }
    const Controls::Look plain = line(WindowStyle::serif(12, true), 0x002B2D42);
    const QFont big = WindowStyle::serif(18, true);
    Controls::label(this, QStringLiteral("Label2"), QStringLiteral("Le mot \u00E9tait"),
                    plain.at({left, top, width, 330}));
    Controls::label(this, QStringLiteral("Label3"), state.list.CurrentFrench,
                    line(big, 0x00A45500).at({left, top + 330, width, 520}));
    Controls::label(this, QStringLiteral("Label4"), QStringLiteral("ce qui signifie"),
                    plain.at({left, top + 900, width, 330}));
    Controls::label(this, QStringLiteral("Label5"), state.list.CurrentEnglish,
                    line(big, 0x00573519).at({left, top + 1230, width, 520}));
    // The word block takes 1830 twips: labels at top, +330, +900 and +1230, the last one 520 high.
    top += 1830;
    if (!look.timeLine.isEmpty()) {
        Controls::label(this, QStringLiteral("TimeLine"), look.timeLine, plain.at({left, top, width, 360}));
        top += 400;
    }
    Controls::label(this, QStringLiteral("Question"), QStringLiteral("Voulez-vous jouer encore?"),
                    line(WindowStyle::serif(14.25, true), 0x004139EF).at({left, top + 60, width, 420}));

    // The window is as tall as what it holds.
    const double pictureBottom = look.picture.isEmpty() ? 0 : 700 + 2560;
    const double buttonsTop = top + 600;
    // Example with title, picture and time line: top goes 150 → 770 → 2600 → 3000, the buttons sit
    // at 3600, and the height is max(3600+840, 3260+300) = 4440. Without any of them: top 350 →
    // 2180, buttons at 2780, height 3620.
    const double height = std::max(buttonsTop + 540 + 300, pictureBottom + 300);
    setFixedSize(Twips::size(kWidth, height));
    // The background picture is stretched to the final size, and the window is centred only once
    // its height is set.
    background->setGeometry(rect());
    WindowStyle::centreOnScreen(this);
    auto* yes = new QPushButton(QStringLiteral("Oui"), this);
    yes->setObjectName(QStringLiteral("Oui"));
    yes->setFont(WindowStyle::serif(14.25, true));
    // Both 1500-wide buttons sit 200 twips to either side of the text column's centre.
    WindowStyle::setTwipsGeometry(yes, left + width / 2 - 1700, buttonsTop, 1500, 540);
    yes->setDefault(true);
    connect(yes, &QPushButton::clicked, this, [this] { finish(again_); });

    auto* no = new QPushButton(QStringLiteral("Non"), this);
    no->setObjectName(QStringLiteral("Non"));
    no->setFont(WindowStyle::serif(14.25, true));
    WindowStyle::setTwipsGeometry(no, left + width / 2 + 200, buttonsTop, 1500, 540);
    connect(no, &QPushButton::clicked, this, [this] { finish(stop_); });

    WindowStyle::stayInFront(this, false, std::move(stayInFrontWhile));

    // The word is heard as it is shown, when sound is on.
    if (state.session.SoundOn == 1)
        SpeakFrench(state.list.CurrentFrench);
}

void WordResultWindow::finish(const std::function<void()>& next)
{
    // The callback is copied before the window closes, so the call does not read the window's
    // members afterwards.
    const auto action = next;
    // Its close box leaves no way back into a game (the program ends); its buttons go on.
    closeFromCode();
    if (action)
        action();
}
