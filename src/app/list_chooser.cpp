/*
 * Shows every list name read from thelists.dat, sorted, and keeps that parsed text in file_ so
 * that choosing a list loads its pairs from the same lines without reading the file again. The
 * constructor builds the widgets and then calls load(). choose() records the name, loads the list
 * and hands off to openActivityAfterChooser, which decides whether the chooser closes.
 */
#include "app/list_chooser.h"

#include "app/activity_routes.h"
#include "app/main_menu.h"
#include "data/app_state.h"
#include "data/word_list_file.h"
#include "dialogs/choose_a_list.h"
#include "platform/french_collation.h"
#include "platform/prompts.h"
#include "platform/services.h"
#include "platform/twips.h"
#include "ui/window_style.h"

#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

// For example, 120000 words in 200 lists gives "Choisissez une liste de mots (120000 words
// available in 200 vocabulary lists.)". The 'g' format with 15 digits prints a whole count without
// decimals.
QString ChooseList::captionFor(double wordCount, qsizetype listCount)
{
    return Caption + QStringLiteral(" (") + QString::number(wordCount, 'g', 15) + QStringLiteral(" words available in ") +
           QString::number(listCount) + QStringLiteral(" vocabulary lists.)");
}

// The chooser has no parent, so it opens as a top-level window.
ChooseList* ChooseList::showChooser()
{
    auto* chooser = new ChooseList;
    chooser->show();
    chooser->activateWindow();
    return chooser;
}

ChooseList::ChooseList(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ChooseList"));
    WindowStyle::makePlayWindow(this, Caption, 0x00FF8080);
    background_ = WindowStyle::addBackgroundPicture(this, QStringLiteral("tessory.jpg"));

    auto* title = new QLabel(Caption, this);
    title->setObjectName(QStringLiteral("Title"));
    title->setAccessibleName(Caption);
    title->setAlignment(Qt::AlignCenter);
    title->setFont(WindowStyle::serif(24, true, false, true));
    WindowStyle::setTextColour(title, 0x0000FFFF);
    WindowStyle::outlineText(title);
    title_ = title;

    auto* line = new QFrame(this);
    line->setObjectName(QStringLiteral("Line1"));
    line->setStyleSheet(QStringLiteral("background: #FF0000;"));
    line_ = line;

    theLists_ = new QListWidget(this);
    theLists_->setObjectName(QStringLiteral("TheLists"));
    theLists_->setAccessibleName(QStringLiteral("listes de mots"));
    theLists_->setFont(WindowStyle::serif(15.75));
    theLists_->setStyleSheet(QStringLiteral("QListWidget { background: white; color: #1D3557; border: 2px solid #2B2D42; }"
                                            "QListWidget::item:selected { background: #1D3557; color: white; }"));
    // A double-click does the same as the Commencent button.
    connect(theLists_, &QListWidget::itemDoubleClicked, this, [this] { choose(); });

    auto* back = new QPushButton(QStringLiteral("<Vers l'arri\u00E8re"), this);
    back->setObjectName(QStringLiteral("Back"));
    back->setFont(WindowStyle::serif(21.75));
    // The menu is shown before this window closes, so some window is always on screen.
    connect(back, &QPushButton::clicked, this, [this] {
        First::showMainMenu();
        close();
    });
    back_ = back;

    auto* go = new QPushButton(QStringLiteral("Commencent>"), this);
    go->setObjectName(QStringLiteral("Commencent"));
    go->setFont(WindowStyle::serif(21.75));
    go->setDefault(true);
    connect(go, &QPushButton::clicked, this, &ChooseList::choose);
    go_ = go;

    // This must come last, because load() calls layout(), which positions every widget created
    // above.
    load();
}

// Every position is in twips, measured from the window's edges. For a height of 9000 twips the
// list spans 1000 to 7000 and both buttons sit at 7200.
void ChooseList::layout()
{
    const double w = Twips::fromPixels(width());
    const double h = Twips::fromPixels(height());
    background_->setGeometry(rect());
    title_->setGeometry(0, Twips::toPixels(150), width(), Twips::toPixels(600));
    line_->setGeometry(Twips::toPixels(200), Twips::toPixels(800), Twips::toPixels(w - 400), 2);
    theLists_->setGeometry(Twips::rect(500, 1000, w - 1000, h - 3000));
    back_->setGeometry(Twips::rect(2000, h - 2000 + 200, 3000, 800));
    go_->setGeometry(Twips::rect(w - 2000 - 3000, h - 2000 + 200, 3000, 800));
}

void ChooseList::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layout();
}

void ChooseList::load()
{
    AppState& state = appState();
    layout();
    // CurrentList is empty until a list is chosen, so no earlier choice carries over.
    state.session.CurrentList.clear();

    file_ = WordListFile::readText(WordListFile::pathIn(state.session.DataFolder));
    const WordListFile::ListIndex index = WordListFile::readIndex(file_.lines);
    setWindowTitle(captionFor(index.wordCount, index.names.size()));

    // The caption takes its count from the index; only this copy is sorted for display.
    QStringList names = index.names;
    FrenchCollation::sort(names);
    theLists_->addItems(names);
    // A first row is selected, so Return works before any click.
    if (theLists_->count() > 0)
        theLists_->setCurrentRow(0);
    // The keyboard starts in the list: the arrows choose, Return goes on.
    theLists_->setFocus(Qt::OtherFocusReason);
    if (const QString message = WordListFile::longNamesMessage(index); !message.isEmpty())
        Services::prompts().ok(Caption, message);
}

void ChooseList::choose()
{
    AppState& state = appState();
    const QListWidgetItem* selected = theLists_->currentItem();
    const QString name = selected ? selected->text() : QString();
    // If no list is selected, the notice and beep leave the session and the chooser as they were.
    if (name.isEmpty()) {
        ChooseAList::showNotice();
        Services::prompts().beep();
        return;
    }
    state.session.CurrentList = name;
    LoadCurrentList(file_.lines, name, state.list);
    // The chooser closes only for routes marked Closes; otherwise it stays behind the next screen.
    if (openActivityAfterChooser(state.session.ActivityName, this))
        close();
}
