/*
 * Drives the teacher's export paths from the manager's menu: saving a list as CSV through a file
 * dialog, printing a word-search worksheet to PDF, and the file names suggested for lists. Each
 * file dialog is answered by a zero-delay timer queued before the click that opens it; the timer
 * fires inside the dialog's modal loop and then accepts or cancels it. The list file mixes a
 * non-ASCII character and a comma inside an English meaning, so the CSV encoding and quoting are
 * both exercised.
 */
#include "games/wordsearch/word_search_worksheet.h"
#include "platform/worksheets.h"
#include "support/doubles.h"
#include "support/pdf_pages.h"
#include "teacher/edit_choose_list.h"
#include "teacher/export_list.h"
#include "teacher/manager.h"
#include "window_helpers.h"

#include <QFileDialog>
#include <QTimer>

namespace {

// Answers the file dialog that is about to open: the file at `path`, or Cancel when it is empty.
void answerFileDialog(const QString& path, QString* dialogName = nullptr)
{
    // The click that opens the dialog does not return until the dialog closes, so this must be
    // queued first and run from within the dialog's event loop.
    QTimer::singleShot(0, [path, dialogName] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        // A failed assertion only leaves this lambda; the dialog then stays open.
        ASSERT_NE(dialog, nullptr);
        if (dialogName)
            *dialogName = dialog->objectName();
        if (path.isEmpty()) {
            dialog->reject();
            return;
        }
        dialog->selectFile(path);
        static_cast<QDialog*>(dialog)->accept();  // as the Save button does
    });
}

EditChooseList* openFromMenu(const QString& action)
{
    // The chosen tool replaces the manager with a list chooser, and the manager comes back once
    // the chooser closes.
    Manager* manager = Manager::showManager();
    triggerTool(manager, action);
    return findWindow<EditChooseList>();
}

// Two lists: "Couleurs" with one pair and "Animaux" with two, the second of whose English meanings
// holds a comma.
const QByteArray kLists = "Couleurs\r\nrouge\r\nred\r\n<New List>\r\nAnimaux\r\nle chat\r\ncat\r\n"
                          "l\xE2\x80\x99oiseau\r\nthe bird, small\r\n";

}  // namespace

TEST(ExportWindow, ExportsTheChosenListThroughTheMenuAsCsv)
{
    Doubles d;
    d.writeFile("thelists.dat", kLists);
    EditChooseList* chooser = openFromMenu(QStringLiteral("ExportWordList"));
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(chooser->objectName(), "ExportChooseList");
    EXPECT_EQ(findWindow<Manager>(), nullptr);
    selectItem(chooser, "TheLists", "Animaux");

    // Cancelling the file dialog keeps the chooser; a name without a suffix is saved as CSV.
    answerFileDialog(QString());
    click(chooser, "OK");
    EXPECT_EQ(findWindow<EditChooseList>(), chooser);

    QString dialogName;
    answerFileDialog(d.path("animaux"), &dialogName);
    click(chooser, "OK");
    EXPECT_EQ(dialogName, "ExportFileDialog");
    // The file starts with a UTF-8 byte order mark and a header row, every row ends in CR LF, and
    // the meaning with a comma is quoted.
    EXPECT_EQ(d.readFile("animaux.csv"), QByteArray("\xEF\xBB\xBF"
                                                    "French,English\r\nle chat,cat\r\n"
                                                    "l\xE2\x80\x99oiseau,\"the bird, small\"\r\n"));
    ASSERT_FALSE(d.prompts.shown.empty());
    EXPECT_TRUE(d.prompts.shown.back().text.startsWith(QString::fromUtf8("The list “Animaux” (2 words) was saved in")))
        << d.prompts.shown.back().text.toStdString();
    // The chooser closes only once its deferred deletion runs, and then the manager is back.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(findWindow<EditChooseList>(), nullptr);
    EXPECT_NE(findWindow<Manager>(), nullptr);
    closeAllWindows();
}

TEST(ExportWindow, PrintsAWorksheetToPdfAndRefusesAListTooShort)
{
    Doubles d;
    // The printer question gets No, which sends the worksheet to a PDF file.
    d.prompts.fallback = Prompts::Answer::No;  // where there are printers: a PDF file instead
    // Installs the word-search worksheet service for this test alone and removes it when the test
    // ends.
    struct Installed {
        WordSearchWorksheets worksheets;
        Installed() { Services::setWorksheets(&worksheets); }
        ~Installed() { Services::setWorksheets(nullptr); }
    } installed;
    // "Nombres" has six pairs, enough for a worksheet; "Animaux" has two.
    d.writeFile("thelists.dat", kLists + "<New List>\r\nNombres\r\nun\r\none\r\ndeux\r\ntwo\r\ntrois\r\nthree\r\n"
                                         "quatre\r\nfour\r\ncinq\r\nfive\r\nsix\r\nsix\r\n");

    EditChooseList* chooser = openFromMenu(QStringLiteral("PrintWordSearchWorksheet"));
    ASSERT_NE(chooser, nullptr);
    selectItem(chooser, "TheLists", "Animaux");
    // The refused list keeps the chooser open for another choice.
    click(chooser, "OK");
    EXPECT_TRUE(d.prompts.shown.back().text.contains(QStringLiteral("too few words")))
        << d.prompts.shown.back().text.toStdString();
    EXPECT_EQ(findWindow<EditChooseList>(), chooser);

    selectItem(chooser, "TheLists", "Nombres");
    answerFileDialog(d.path("nombres.pdf"));
    click(chooser, "OK");
    // Six words print on two PDF pages.
    EXPECT_EQ(pdfPages(d.path("nombres.pdf")), 2);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_NE(findWindow<Manager>(), nullptr);
    closeAllWindows();
}

TEST(ExportWindow, SuggestedFileNamesAreSafeForEveryFileSystem)
{
    const struct {
        const char* list;
        const char* file;
    } cases[] = {
        {"L'école", "L'école"},
        {"Verbes: -er/-ir \"1\"?", "Verbes- -er--ir -1--"},
        {"  ..cachée  ", "cachée"},
        {"", "word list"},
        {"/", "-"},
    };
    // Characters such as : / " ? each become '-', surrounding spaces and leading dots are dropped,
    // and an empty name becomes "word list".
    for (const auto& c : cases)
        EXPECT_EQ(ExportList::fileNameFor(QString::fromUtf8(c.list)), QString::fromUtf8(c.file)) << c.list;
}
