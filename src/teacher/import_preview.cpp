/*
 * Shows a word list file, read by showFile into a ListImport::Source, before anything is written.
 * Every control change runs refresh, which plans the import against the list file lines read when
 * the window opened and refills the table and counts. A separator change first goes through
 * splitAgain, which splits the source again. Import hands the same source and current choice to
 * ImportList::appendToFile, which plans once more against the file as read at that moment.
 */
#include "teacher/import_preview.h"

#include "data/app_state.h"
#include "data/word_list_file.h"
#include "platform/prompts.h"
#include "platform/services.h"
#include "teacher/import_list.h"
#include "teacher/teacher_controls.h"
#include "ui/window_style.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStandardPaths>
#include <QTableWidget>

namespace {

const QString Caption = QStringLiteral("Import Word List");

// A column chooser filled with the source's column names, with `current` selected, at the size
// shared by the dialog's choosers.
QComboBox* columnChoice(QWidget* parent, const QString& objectName, const QString& accessibleName,
                        const QStringList& columns, int current, double left, double top)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(objectName);
    box->setAccessibleName(accessibleName);
    box->addItems(columns);
    box->setCurrentIndex(current);
    WindowStyle::setTwipsGeometry(box, left, top, 2280, 360);
    return box;
}

// A separator as the teacher knows it.
QString separatorName(const QString& separator)
{
    static const QHash<QString, QString> names = {
        {QStringLiteral("\t"), QStringLiteral("Tab")},
        {QStringLiteral(";"), QStringLiteral("Semicolon ;")},
        {QStringLiteral(","), QStringLiteral("Comma ,")},
        {QStringLiteral(" - "), QStringLiteral("Dash -")},
        {QStringLiteral(" \u2013 "), QStringLiteral("Long dash \u2013")},
        {QStringLiteral("|"), QStringLiteral("Bar |")},
        {QStringLiteral(":"), QStringLiteral("Colon :")},
        {QStringLiteral(" "), QStringLiteral("Space")},
    };
    // A separator outside the table is shown as its own text. For example, "#" is listed as "#".
    return names.value(separator, separator);
}

// Where the teacher's files usually are: the documents folder, or the home folder when there is none.
QString startFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // A documents path that does not exist on this system falls back to the home folder.
    return QDir(documents).exists() ? documents : QDir::homePath();
}

}  // namespace

ImportPreview::ImportPreview(const QString& path, ListImport::Source source, QWidget* parent)
    : QWidget(parent, Qt::Dialog), path_(path), source_(std::move(source))
{
    setObjectName(QStringLiteral("ImportPreview"));
    TeacherControls::setUp(this, Caption, 8400, 7080);
    setWindowModality(Qt::ApplicationModal);
    // Read once, only for the preview's planning: the "name is taken" note and the counts. The
    // import reads the file again under the lock.
    fileLines_ = WordListFile::read(WordListFile::pathIn(appState().session.DataFolder));

    const QString fileName = QFileInfo(path_).fileName();
    auto* file = TeacherControls::label(this, QStringLiteral("File: ") + fileName, QStringLiteral("FileName"), 240, 120,
                                        7920, 330);
    file->setTextFormat(Qt::PlainText);

    auto* nameLabel = TeacherControls::label(this, QStringLiteral("List name:"), QStringLiteral("ListNameLabel"), 240,
                                             600, 1500, 330);
    listName_ = TeacherControls::box(this, QStringLiteral("ListName"), QStringLiteral("name of the new list"), 1800,
                                     540, 6360, 390, WordListFile::MaxNameLength);
    listName_->setText(source_.suggestedName);

    auto* frenchLabel = TeacherControls::label(this, QStringLiteral("French column:"),
                                               QStringLiteral("FrenchColumnLabel"), 240, 1080, 1560, 330);
    frenchColumn_ = columnChoice(this, QStringLiteral("FrenchColumn"), QStringLiteral("French column"), source_.columns,
                                 source_.frenchColumn, 1800, 1020);
    auto* englishLabel = TeacherControls::label(this, QStringLiteral("English column:"),
                                                QStringLiteral("EnglishColumnLabel"), 4140, 1080, 1740, 330);
    englishColumn_ = columnChoice(this, QStringLiteral("EnglishColumn"), QStringLiteral("English column"),
                                  source_.columns, source_.englishColumn, 5880, 1020);

    // Separated text: the separator, which the teacher may change. KVTML with lessons: one list for
    // each lesson, or all of them as one list. Both sit in the same place; a file has one or the other.
    auto* splitLabel = TeacherControls::label(this, QStringLiteral("Separator:"), QStringLiteral("SeparatorLabel"), 240,
                                              1560, 1560, 330);
    separator_ = new QComboBox(this);
    separator_->setObjectName(QStringLiteral("Separator"));
    separator_->setAccessibleName(QStringLiteral("separator"));
    QStringList separators = ListImport::separators();
    // A guessed separator outside the standard ones is added, so the chooser can show it. With an
    // empty separator nothing is added, indexOf gives -1 and no item is selected.
    if (!separators.contains(source_.separator) && !source_.separator.isEmpty())
        separators.append(source_.separator);
    for (const QString& s : separators)
        separator_->addItem(separatorName(s), s);
    separator_->setCurrentIndex(static_cast<int>(separators.indexOf(source_.separator)));
    WindowStyle::setTwipsGeometry(separator_, 1800, 1500, 2280, 360);
    // The separator and header controls apply only to separated text; choice() ignores the header
    // for other formats.
    const bool csv = source_.format == ListImport::Format::Csv;
    splitLabel->setVisible(csv);
    separator_->setVisible(csv);

    auto* lessonsLabel =
        TeacherControls::label(this, QStringLiteral("Lessons:"), QStringLiteral("LessonsLabel"), 240, 1560, 1560, 330);
    lessons_ = new QComboBox(this);
    lessons_->setObjectName(QStringLiteral("Lessons"));
    lessons_->setAccessibleName(QStringLiteral("lessons"));
    lessons_->addItems({QStringLiteral("one list per lesson"), QStringLiteral("one list")});
    WindowStyle::setTwipsGeometry(lessons_, 1800, 1500, 2280, 360);
    // Without lessons the combo is set to "one list" and hidden. choice() also requires it to be
    // visible, so a hidden combo never asks for one list per lesson. This runs before the signal
    // is connected, so it triggers no refresh.
    const bool withLessons = !csv && !source_.lessons.isEmpty();
    lessonsLabel->setVisible(withLessons);
    lessons_->setVisible(withLessons);
    lessons_->setCurrentIndex(withLessons ? 0 : 1);

    header_ = new QCheckBox(QStringLiteral("The first line holds the column names"), this);
    header_->setObjectName(QStringLiteral("Header"));
    header_->setAccessibleName(header_->text());
    header_->setFont(WindowStyle::font(QStringLiteral("MS Sans Serif"), 9.75, true));
    header_->setChecked(source_.header);
    header_->setVisible(source_.format == ListImport::Format::Csv);
    WindowStyle::setTwipsGeometry(header_, 240, 1980, 7920, 330);

    pairs_ = new QTableWidget(0, 2, this);
    pairs_->setObjectName(QStringLiteral("Pairs"));
    pairs_->setAccessibleName(QStringLiteral("first pairs of the list"));
    pairs_->setHorizontalHeaderLabels({QStringLiteral("French"), QStringLiteral("English")});
    pairs_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    pairs_->verticalHeader()->hide();
    // The table is read-only: pairs are changed by choosing columns, not by editing cells.
    pairs_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    pairs_->setSelectionMode(QAbstractItemView::NoSelection);
    pairs_->setFont(WindowStyle::serif(11, false));
    WindowStyle::setTwipsGeometry(pairs_, 240, 2400, 7920, 3300);

    counts_ = TeacherControls::label(this, QString(), QStringLiteral("Counts"), 240, 5760, 7920, 540);
    counts_->setTextFormat(Qt::PlainText);
    for (QWidget* w : std::initializer_list<QWidget*>{file, nameLabel, frenchLabel, englishLabel, splitLabel,
                                                      lessonsLabel, header_, counts_})
        WindowStyle::setTextColour(w, TeacherControls::Ink);

    auto* cancel =
        TeacherControls::button(this, QStringLiteral("Cancel"), QStringLiteral("Cancel"), 2520, 6360, 1400, 450);
    // Cancel only closes the window; nothing has been written at that point.
    connect(cancel, &QPushButton::clicked, this, &QWidget::close);
    import_ = TeacherControls::button(this, QStringLiteral("Import"), QStringLiteral("Import"), 4480, 6360, 1400, 450);
    connect(import_, &QPushButton::clicked, this, &ImportPreview::import);
    import_->setDefault(true);

    // Two columns are always two different ones: choosing the other's column swaps them.
    auto keepApart = [](QComboBox* changed, QComboBox* other, int& last) {
        // Example: French 0, English 1, teacher picks French 1. English equals it, so English is
        // set to French's previous 0. That emits English's own signal, whose handler finds them
        // apart and refreshes. Then `last` becomes 1.
        if (other->currentIndex() == changed->currentIndex())
            other->setCurrentIndex(last);
        last = changed->currentIndex();
    };
    connect(frenchColumn_, &QComboBox::currentIndexChanged, this, [this, keepApart] {
        keepApart(frenchColumn_, englishColumn_, lastFrench_);
        // The swap may have moved English, so its remembered column is brought in step here too.
        lastEnglish_ = englishColumn_->currentIndex();
        refresh();
    });
    connect(englishColumn_, &QComboBox::currentIndexChanged, this, [this, keepApart] {
        keepApart(englishColumn_, frenchColumn_, lastEnglish_);
        lastFrench_ = frenchColumn_->currentIndex();
        refresh();
    });
    // Set after the connections, from the source's guessed columns, so the first change has a
    // column to swap back to.
    lastFrench_ = frenchColumn_->currentIndex();
    lastEnglish_ = englishColumn_->currentIndex();
    connect(header_, &QCheckBox::toggled, this, &ImportPreview::refresh);
    connect(separator_, &QComboBox::currentIndexChanged, this, &ImportPreview::splitAgain);
    connect(lessons_, &QComboBox::currentIndexChanged, this, &ImportPreview::refresh);
    connect(listName_, &QLineEdit::textChanged, this, &ImportPreview::refresh);
    // Fills the table and counts once for the guessed settings.
    refresh();
}

ImportPreview* ImportPreview::chooseAndShow(QWidget* owner)
{
    const QString path =
        QFileDialog::getOpenFileName(owner, QStringLiteral("Choose a Word List to Import"), startFolder(),
                                     QStringLiteral("Word lists (*.csv *.txt *.tsv *.kvtml);;All files (*)"));
    // An empty path is the dialog cancelled.
    if (path.isEmpty())
        return nullptr;
    return showFile(path, owner);
}

ImportPreview* ImportPreview::showFile(const QString& path, QWidget* owner)
{
    ListImport::Source source = ListImport::readFile(path);
    // A file that cannot be read gets a message naming it and the reason, and no preview window.
    if (!source.error.isEmpty()) {
        Services::prompts().ok(
            Caption, QStringLiteral("\"%1\" cannot be imported. %2").arg(QFileInfo(path).fileName(), source.error),
            owner);
        return nullptr;
    }
    auto* preview = new ImportPreview(path, std::move(source));
    preview->show();
    preview->activateWindow();
    return preview;
}

ListImport::Choice ImportPreview::choice() const
{
    ListImport::Choice c;
    c.frenchColumn = frenchColumn_->currentIndex();
    c.englishColumn = englishColumn_->currentIndex();
    // The header box is only honoured for separated text, even if it is checked.
    c.header = source_.format == ListImport::Format::Csv && header_->isChecked();
    c.name = listName_->text();
    // One list per lesson only when the lessons combo is shown and its first item, "one list per
    // lesson", is chosen.
    c.perLesson = !lessons_->isHidden() && lessons_->currentIndex() == 0;
    return c;
}

void ImportPreview::splitAgain()
{
    // Splits the rows again with the chosen separator. This also guesses the columns and header
    // again, since the column count can change.
    source_ = ListImport::withSeparator(source_, separator_->currentData().toString());
    auto refill = [this](QComboBox* box, int current) {
        // Signals are blocked while the box is cleared and refilled. Otherwise each step would run
        // the column swap and refresh on a half-filled box; one refresh runs at the end instead.
        const QSignalBlocker quiet(box);
        box->clear();
        box->addItems(source_.columns);
        box->setCurrentIndex(current);
    };
    refill(frenchColumn_, source_.frenchColumn);
    refill(englishColumn_, source_.englishColumn);
    // The old indices may not exist in the new columns, so the swap starts from the new guesses.
    lastFrench_ = source_.frenchColumn;
    lastEnglish_ = source_.englishColumn;
    {
        const QSignalBlocker quiet(header_);
        header_->setChecked(source_.header);
    }
    refresh();
}

void ImportPreview::refresh()
{
    const ListImport::Choice chosen = choice();
    // Planned against the file as it was when the window opened, so a list made elsewhere since
    // then shows up only at import.
    const QList<ListImport::Plan> plans = ListImport::plans(source_, chosen, fileLines_);
    // Each list's name comes from its lesson when there is one list a lesson.
    listName_->setEnabled(!chosen.perLesson);
    qsizetype pairCount = 0;
    qsizetype leftOut = 0;
    int lists = 0;
    pairs_->setRowCount(0);
    for (const ListImport::Plan& plan : plans) {
        pairCount += plan.french.size();
        leftOut += plan.leftOut.size();
        lists += plan.french.isEmpty() ? 0 : 1;
        // The table stops at ShownPairs rows across all lists, while the counts keep adding every
        // plan.
        for (qsizetype k = 0; k < plan.french.size() && pairs_->rowCount() < ShownPairs; ++k) {
            const int r = pairs_->rowCount();
            pairs_->setRowCount(r + 1);
            pairs_->setItem(r, 0, new QTableWidgetItem(plan.french.at(k)));
            pairs_->setItem(r, 1, new QTableWidgetItem(plan.english.at(k)));
        }
    }
    QString counts = QStringLiteral("Pairs to import: %1     Left out: %2").arg(pairCount).arg(leftOut);
    if (chosen.perLesson)
        counts = QStringLiteral("Lists: %1     ").arg(lists) + counts;
    else if (plans.first().name != plans.first().wanted)
        counts += QStringLiteral("\nThat name is taken: the list will be called \"%1\".").arg(plans.first().name);
    counts_->setText(counts);
    counts_->setAccessibleName(counts_->text());
    // Import stays disabled until the current choices give at least one pair.
    import_->setEnabled(pairCount > 0);
}

void ImportPreview::import()
{
    // The typed name is checked only when it will be used; one list per lesson takes its names
    // from the lessons.
    if (!choice().perLesson && !TeacherControls::acceptListName(listName_->text()))
        return;
    const AppState& state = appState();
    const QString& folder = state.session.DataFolder;
    // The choice is read again at click time. The plans made under the lock may name lists
    // differently from the preview, so the summary uses the outcome's plans.
    const ImportList::Outcome outcome =
        ImportList::appendToFile(folder, WordListFile::pathIn(folder), source_, choice());
    // On failure the window stays open, so the teacher can change the choices and try again.
    if (!outcome.written) {
        Services::prompts().ok(Caption, outcome.error, this);
        return;
    }
    Services::prompts().ok(Caption, ListImport::summary(source_, outcome.plans), this);
    close();
}
