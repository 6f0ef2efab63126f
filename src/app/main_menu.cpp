#include "app/main_menu.h"

#include "app/list_chooser.h"
#include "data/activity_table.h"
#include "data/app_state.h"
#include "data/data_folder_check.h"
#include "data/high_scores.h"
#include "data/settings_file.h"
#include "data/word_list_file.h"
#include "dialogs/about_form.h"
#include "platform/data_lock.h"
#include "platform/navigation.h"
#include "platform/prompts.h"
#include "platform/services.h"
#include "platform/text_file.h"
#include "platform/timer.h"
#include "platform/twips.h"
#include "ui/clickable_label.h"
#include "ui/window_style.h"
#include "sound/sound_system.h"
#include "teacher/teacher_entry.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QPointer>
#include <QTimer>
#include <QToolButton>

namespace {

constexpr double kTileWidth = 3750;
constexpr double kTileHeight = 690;
constexpr double kColumnGap = 500;
constexpr double kRowGap = 200;

QCursor tileCursor()
{
    const QPixmap pointer = WindowStyle::picture(QStringLiteral("pointer.png"));
    if (pointer.isNull())
        return QCursor(Qt::PointingHandCursor);
    return QCursor(pointer, 10, 1);  // the fingertip
}

} // namespace

QString First::resolutionMessage(double screenWidthTwips)
{
    const QString start = QStringLiteral(
        "Parlevo was created to run at 800 X 600 resolution. For best results, you should ");
    if (screenWidthTwips < 12000)
        return start + QStringLiteral("increase your screen resolution.");
    if (screenWidthTwips > 12000)
        return start + QStringLiteral("decrease your screen resolution.");
    return {};
}

First* First::showMainMenu()
{
    auto* menu = new First;
    menu->show();
    menu->activateWindow();
    // The screen-size box belongs to the menu and opens once the menu is up and the window that led
    // here has gone: so it stands in front of the menu with the keyboard, never hidden behind it.
    QTimer::singleShot(0, menu, [menu] {
        if (menu->isVisible())
            menu->warnAboutScreenSize();
    });
    return menu;
}

void First::warnAboutScreenSize()
{
    const QString message = resolutionMessage(Twips::fromPixels(WindowStyle::screenSize().width()));
    if (!message.isEmpty())
        Services::prompts().ok(QStringLiteral("Resolution!"), message, this);
}

First::First(QWidget* parent) : CloseAwareWindow(parent)
{
    setObjectName(QStringLiteral("First"));
    WindowStyle::makePlayWindow(this, QStringLiteral("Parlevo!"), 0x00C00000);
    background_ = WindowStyle::addBackgroundPicture(this, QStringLiteral("parlevo-title.jpg"));
    background_->setAccessibleName(QStringLiteral("titre Parlevo"));
    buildToolbar();
    buildTiles();

    noLists_ = new QLabel(QStringLiteral("No Lists Available!"), this);
    noLists_->setObjectName(QStringLiteral("NoLists"));
    noLists_->setAccessibleName(noLists_->text());
    noLists_->setAlignment(Qt::AlignCenter);
    noLists_->setFont(WindowStyle::serif(20.25));
    WindowStyle::setTextColour(noLists_, 0x000000FF);
    WindowStyle::setTwipsGeometry(noLists_, 1755, 3150, 4215, 1095);
    // The notice sits over the first tile; clicks go through it to the tile.
    noLists_->setAttribute(Qt::WA_TransparentForMouseEvents);
    noLists_->hide();

    // Started by the load once it has read the sound setting, which the first tick obeys.
    musicTimer_ = new Timer(this, 1, false);
    musicTimer_->setObjectName(QStringLiteral("MusicTimer"));
    connect(musicTimer_, &Timer::timeout, this, [this] {
        if (appState().session.SoundOn == 1)
            StartMenuMusic();
        musicTimer_->stop();
    });

    load();
}

void First::buildToolbar()
{
    // A row of flat text buttons. (A QToolBar would look the same, but its overflow button loads an
    // icon that makes Qt load every picture-format plugin it has before the menu can show.)
    auto* bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("Toolbar1"));
    bar->setAttribute(Qt::WA_StyledBackground);
    bar->setStyleSheet(QStringLiteral("#Toolbar1 { background: #F1FAEE; border-bottom: 1px solid #2B2D42; }"
                                      "QToolButton { font: bold 10pt 'Liberation Sans'; padding: 4px 12px; }"));
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(2, 0, 2, 1);
    row->setSpacing(4);
    auto addButton = [this, bar, row](const QString& caption, const QString& tip, std::function<void()> action) {
        auto* button = new QToolButton(bar);
        button->setText(caption);
        button->setToolTip(tip);
        button->setAutoRaise(true);
        button->setObjectName(caption);
        button->setAccessibleName(caption);
        // Reached by Tab and the arrows; a click leaves the keyboard on the tile it was on.
        button->setFocusPolicy(Qt::TabFocus);
        connect(button, &QToolButton::clicked, this, [action] {
            StopMenuMusic();
            action();
        });
        row->addWidget(button);
    };
    addButton(QStringLiteral("Professeur"), QStringLiteral("Add/Edit Word Lists"), [this] {
        openPasswordGate([menu = QPointer<First>(this)] {
            if (menu)
                menu->closeFromCode();
        });
    });
    addButton(QStringLiteral("Info"), QStringLiteral("About This Program"), [] { AboutForm::showAbout(); });
    addButton(QStringLiteral("Quitter"), QStringLiteral("Quit"), [] { Services::navigation().quit(); });
    row->addStretch();
    toolbar_ = bar;
}

void First::buildTiles()
{
    const QCursor cursor = tileCursor();
    for (int i = 0; i < 10; ++i) {
        const Activity& activity = ActivityTable.at(i);
        auto* tile = new QWidget(this);
        tile->setObjectName(QStringLiteral("Tile(%1)").arg(i));
        // The whole tile answers a click, so a reader announces it by its activity.
        tile->setAccessibleName(QString::fromUtf8(activity.caption));
        WindowStyle::setBackgroundColour(tile, 0x00FFC0C0);
        tile->setCursor(cursor);
        tile->resize(Twips::size(kTileWidth, kTileHeight));

        const QString captionText = QString::fromUtf8(activity.caption);
        // The caption is the only part of the tile that reacts to a click.
        auto* caption = new ClickableLabel(captionText, tile);
        connect(caption, &ClickableLabel::clicked, this, [this, i] { tileClicked(i); });
        caption->setObjectName(QStringLiteral("TileCaption(%1)").arg(i));
        caption->setAccessibleName(captionText);
        caption->setFont(WindowStyle::serif(activity.captionPoints));
        caption->setAlignment(Qt::AlignCenter);
        caption->setFrameStyle(QFrame::Box | QFrame::Plain);
        WindowStyle::setTextColour(caption, 0x00000000);
        caption->setGeometry(Twips::rect(45, 45, kTileWidth - 90, kTileHeight - 90));
        captions_[i] = caption;

        // Both ends show one picture, read once and shared.
        const QPixmap picture = WindowStyle::picture(QStringLiteral("tile%1.gif").arg(i));
        for (int end = 0; end < 2; ++end) {
            auto* icon = new QLabel(tile);
            icon->setObjectName(QStringLiteral("TileIcon(%1)").arg(i * 2 + end));
            icon->setAccessibleName(QStringLiteral("ic\u00F4ne ") + captionText);
            icon->setPixmap(picture);
            icon->setScaledContents(true);
            icon->setGeometry(Twips::rect(end == 0 ? 105 : kTileWidth - 465, 165, 360, 360));
        }
        tiles_[i] = tile;
    }
}

void First::layoutTiles()
{
    const double width = Twips::fromPixels(this->width());
    const double height = Twips::fromPixels(this->height());
    const double top0 = height * 0.35;
    const double left0 = (width - (2 * kTileWidth + kColumnGap)) / 2;
    const double left5 = left0 + kTileWidth + kColumnGap;
    double top = top0;
    for (int i = 0; i < 5; ++i) {
        tiles_[i]->move(Twips::point(left0, top));
        tiles_[i + 5]->move(Twips::point(left5, top));
        top += kTileHeight + kRowGap;
    }
}

void First::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const int barHeight = toolbar_->sizeHint().height();
    toolbar_->setGeometry(0, 0, width(), barHeight);
    background_->setGeometry(0, barHeight, width(), height() - barHeight);
    layoutTiles();
}

void First::load()
{
    AppState& state = appState();
    resize(WindowStyle::screenSize());
    layoutTiles();

    // The working folder cannot be named once it was deleted: the name it had is kept, to say so.
    const QString working = QDir::currentPath();
    if (!working.isEmpty() || state.session.DataFolder.isEmpty())
        state.session.DataFolder = working;
    for (const QString& problem : DataFolderCheck::problems(state.session.DataFolder))
        Services::tellOnce(QStringLiteral("Parlevo"), problem);
    SettingsFile::ensureExists(state.session.DataFolder);
    state.session.SoundOn = SettingsFile::readSoundOn(state.session.DataFolder);

    // A missing or empty list file counts as one holding no lists; a list named "No Lists" is a list.
    noLists_->setVisible(WordListFile::fileHoldsNoList(WordListFile::pathIn(state.session.DataFolder)));

    QString error;
    bool created = true;
    // A folder that is gone was reported above; the scores have nowhere to go. Most starts find the
    // file and take no lock; one held by another copy leaves the file to be made by the first score.
    const QString scores = HighScoreFile::pathIn(state.session.DataFolder);
    if (!QFileInfo::exists(scores) && QFileInfo(state.session.DataFolder).isDir()) {
        DataLock lock(state.session.DataFolder, DataLock::quickTiming());
        if (lock.check(nullptr))
            created = HighScoreFile::createIfMissing(state.session.DataFolder, &error);
    }
    if (!created)
        Services::tellOnce(QStringLiteral("Parlevo"), error);

    const auto switches = TextFile::readLines(SwitchFile::pathIn(state.session.DataFolder)).value_or(QStringList{});
    const auto hidden = SwitchFile::readHidden(switches);
    for (int i = 0; i < 10; ++i)
        tiles_[i]->setVisible(!hidden[i]);
    // The keyboard starts on the first tile offered, ready for Return.
    for (int i = 0; i < 10; ++i) {
        if (!hidden[i]) {
            captions_[i]->setFocus(Qt::OtherFocusReason);
            break;
        }
    }

    musicTimer_->start();
}

void First::tileClicked(int tile)
{
    AppState& state = appState();
    state.session.ActivityIndex = tile;
    state.session.ActivityName = QString::fromUtf8(ActivityTable.at(tile).activityName);
    ChooseList::showChooser();
    closeFromCode();
}

void First::closeEvent(QCloseEvent* event)
{
    // Closed from code (a tile or the teacher gate) the program goes on; by the close box it ends.
    StopMenuMusic();
    CloseAwareWindow::closeEvent(event);
}
