/*
 * Turns a chosen word list into a printout or a PDF file, either as a plain table or as a
 * word-search worksheet. Both choosers go through EditChooseList; the chosen list's pairs are
 * read, then print asks whether to use a printer or a PDF and runs a layout callback that draws on
 * the paged device. That callback returns its page count, 0 meaning failure, optionally with a
 * message in error. A document that is made opens a fresh management window.
 */
#include "teacher/print_output.h"

#include "gfx/printed_pages.h"
#include "platform/prompts.h"
#include "platform/services.h"
#include "platform/worksheets.h"
#include "teacher/edit_choose_list.h"
#include "teacher/export_list.h"
#include "teacher/manager.h"
#include "teacher/print_list_layout.h"

#include <QDir>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace PrintOutput {
namespace {

// Returns false when the print dialog is cancelled or nothing was drawn; a layout that failed
// without a message gets a general one about the printer.
bool toPrinter(QWidget* owner, const QString& caption, const QString& fileName, const Layout& layOut)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(fileName);
    QPrintDialog dialog(&printer, owner);
    dialog.setObjectName(QStringLiteral("PrintDialog"));
    dialog.setAccessibleName(caption);
    dialog.setWindowTitle(caption);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    QString error;
    if (layOut(printer, &error) == 0) {
        Services::prompts().ok(caption, error.isEmpty() ? QStringLiteral("The printer could not be used.") : error,
                               owner);
        return false;
    }
    return true;
}

bool toPdf(QWidget* owner, const QString& caption, const QString& fileName, const Layout& layOut)
{
    // The suggested file is fileName with .pdf added; a cancelled file dialog gives no path and
    // nothing is written.
    const std::optional<QString> path =
        ExportList::askForFile(owner, caption, QStringLiteral("PdfFileDialog"), fileName + QStringLiteral(".pdf"),
                               {QStringLiteral("PDF document (*.pdf)")});
    if (!path)
        return false;
    QString error;
    if (PdfFile::write(*path, fileName, layOut, &error) == 0) {
        Services::prompts().ok(caption, error, owner);
        return false;
    }
    // The confirmation shows the path with the platform's own separators, such as backslashes on
    // Windows.
    Services::prompts().ok(caption, QStringLiteral("Saved in %1.").arg(QDir::toNativeSeparators(*path)), owner);
    return true;
}

// The chooser for one printout; a document made goes back to the management menu.
void showChooser(const QString& objectName, const QString& caption, const QString& heading,
                 std::function<bool(const QString& name, QWidget* owner)> printList)
{
    // The chooser gets printList's own result; only a true one also opens a new management window.
    EditChooseList::showChooser({objectName, caption, heading, [printList](const QString& name, QWidget* owner) {
                                     if (!printList(name, owner))
                                         return false;
                                     Manager::showManager();
                                     return true;
                                 }});
}

}  // namespace

bool print(QWidget* owner, const QString& caption, const QString& fileName, const Layout& layOut)
{
    // With no printer installed the question is skipped and the document goes straight to a PDF
    // file.
    if (!QPrinterInfo::availablePrinterNames().isEmpty()) {
        switch (Services::prompts().message(
            caption, QStringLiteral("Send it to a printer? Choose No to save it as a PDF file instead."),
            Prompts::Buttons::YesNoCancel, owner)) {
        case Prompts::Answer::Yes:
            return toPrinter(owner, caption, fileName, layOut);
        case Prompts::Answer::No:
            break;
        // Cancel, or any answer other than Yes and No, makes nothing.
        default:
            return false;
        }
    }
    return toPdf(owner, caption, fileName, layOut);
}

void showListChooser()
{
    const QString caption = QStringLiteral("Print Word List");
    showChooser(QStringLiteral("PrintChooseList"), caption, QStringLiteral("Choose a List to Print"),
                [caption](const QString& name, QWidget* owner) {
                    const WordListFile::Pairs pairs = ExportList::readList(name);
                    // The layout lambda captures pairs and name by reference, which holds because
                    // print runs it before this lambda returns.
                    return print(
                        owner, caption, ExportList::fileNameFor(name), [&](QPagedPaintDevice& device, QString* error) {
                            const int pages = PrintListLayout::layOut(device, name, pairs.french, pairs.english);
                            // The message is set only when the caller passed somewhere to put it.
                            if (pages == 0 && error)
                                *error = QStringLiteral("The list could not be drawn.");
                            return pages;
                        });
                });
}

void showWorksheetChooser()
{
    const QString caption = QStringLiteral("Print Word Search Worksheet");
    showChooser(QStringLiteral("WorksheetChooseList"), caption, QStringLiteral("Choose a List for the Worksheet"),
                [caption](const QString& name, QWidget* owner) {
                    const WordListFile::Pairs pairs = ExportList::readList(name);
                    // A list that makes no puzzle is told before any dialog opens.
                    QString error;
                    if (!Services::worksheets().canMakeWordSearch(name, pairs.french, pairs.english, &error)) {
                        Services::prompts().ok(caption, error, owner);
                        return false;
                    }
                    // " - word search" is appended so the worksheet's suggested file name differs
                    // from the same list's table printout.
                    return print(owner, caption, ExportList::fileNameFor(name) + QStringLiteral(" - word search"),
                                 [&](QPagedPaintDevice& device, QString* error) {
                                     return Services::worksheets().printWordSearch(device, name, pairs.french,
                                                                                   pairs.english, error);
                                 });
                });
}

}  // namespace PrintOutput
