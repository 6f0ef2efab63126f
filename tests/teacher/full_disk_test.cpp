// Saving on a full disk: each data file keeps its old contents and the caller hears of the failure.
// The disk is a small tmpfs mounted by the test, so it needs the right to mount (CI runs as root); it is
// a folder of one account, where the score tables are one file.

#include "data/high_scores.h"
#include "data/settings_file.h"
#include "gfx/printed_pages.h"
#include "teacher/list_backup.h"
#include "teacher/list_file_edits.h"

#include <QDir>
#include <QFile>
#include <QPagedPaintDevice>
#include <QTemporaryDir>
#include <functional>
#include <map>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

namespace {

class FullDisk : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(scratch_.isValid());
        folder_ = scratch_.filePath("disk");
        ASSERT_TRUE(QDir().mkpath(folder_));
        if (::mount("tmpfs", QFile::encodeName(folder_).constData(), "tmpfs", 0, "size=256k,mode=0755") != 0)
            GTEST_SKIP() << "cannot mount a small tmpfs here (needs root): the full-disk saves are not tested";
        mounted_ = true;
    }

    void TearDown() override
    {
        if (mounted_)
            ::umount2(QFile::encodeName(folder_).constData(), MNT_DETACH);
    }

    QString path(const QString& name) const { return QDir(folder_).filePath(name); }

    QByteArray contents(const QString& name) const
    {
        QFile f(path(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
    }

    void put(const QString& name, const QByteArray& bytes) const
    {
        QFile f(path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(bytes), bytes.size());
    }

    // Fills the disk, then gives back `spare` bytes, so a write either has no room at all or runs out
    // part way.
    void fill(off_t spare) const
    {
        const QByteArray filler = QFile::encodeName(path("filler"));
        const int fd = ::open(filler.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ASSERT_GE(fd, 0);
        const QByteArray block(4096, 'x');
        off_t size = 0;
        for (ssize_t n; (n = ::write(fd, block.constData(), block.size())) > 0;)
            size += n;
        ASSERT_EQ(::ftruncate(fd, size > spare ? size - spare : 0), 0);
        ::close(fd);
    }

    QTemporaryDir scratch_;
    QString folder_;
    bool mounted_ = false;
};

} // namespace

TEST_F(FullDisk, EveryWriteFailsAndKeepsTheOldFile)
{
    // A list file of a few kilobytes, the settings, a backup and the score tables, as a class has them.
    QByteArray lists = "Animaux\r\nle chat\r\ncat\r\n";
    for (int i = 0; i < 800; ++i)
        lists += "<New List>\r\nListe " + QByteArray::number(i) + "\r\nun mot\r\na word\r\n";
    put("thelists.dat", lists);
    put("thelists.bak", "Ancienne\r\nle chat\r\ncat\r\n");
    put("parlevo.dat", "quillbox\r\n\r\nSound On\r\n");
    ASSERT_TRUE(HighScoreFile::createIfMissing(folder_));
    const QByteArray scores = contents("highscores.dat");

    // `big`: the file written is larger than the room left in the second round, so it runs out part way.
    const struct {
        const char* file;
        bool big;
        std::function<bool(QString*)> write;
    } writes[] = {
        {"thelists.dat", true,
         [&](QString* error) {
             return ListFileEdits::rewriteFile(folder_, path("thelists.dat"), [](const QStringList& lines) {
                 return std::optional(ListFileEdits::appendNewList(lines, {"Nouvelle", "la pomme", "apple"}));
             }, error);
         }},
        {"parlevo.dat", false, [&](QString* error) { return SettingsFile::rewriteLine(folder_, 3, "Sound Off", error); }},
        {"thelists.bak", true, [&](QString* error) { return ListBackup::backup(folder_, error) == ListBackup::Outcome::Done; }},
    };
    const std::map<QString, QByteArray> before{
        {"thelists.dat", lists}, {"thelists.bak", contents("thelists.bak")}, {"parlevo.dat", contents("parlevo.dat")}};

    for (off_t spare : {off_t(0), off_t(12288)}) {
        fill(spare);
        for (const auto& w : writes) {
            if (spare > 0 && !w.big)
                continue;
            QString error;
            EXPECT_FALSE(w.write(&error)) << w.file << " with " << spare << " bytes free";
            EXPECT_TRUE(error.contains(QLatin1String(w.file))) << error.toStdString();
            EXPECT_FALSE(error.contains(QLatin1String("unknown error"), Qt::CaseInsensitive)) << error.toStdString();
            EXPECT_EQ(contents(w.file), before.at(w.file)) << w.file << " with " << spare << " bytes free";
        }
    }
    // A score is written over its own record, so it needs no room of its own: on the full disk it is
    // saved, and the other tables stay as they were. A score file made anew has no room, and is not
    // left behind empty.
    fill(0);
    QString error;
    EXPECT_NE(HighScoreFile::insertScore(folder_, 2, 500, "ABC", nullptr, &error), 0) << error.toStdString();
    const QByteArray saved = contents("highscores.dat");
    ASSERT_EQ(saved.size(), scores.size());
    EXPECT_EQ(saved.left(110), scores.left(110));
    EXPECT_EQ(saved.mid(220), scores.mid(220));
    EXPECT_TRUE(saved.mid(110, 110).contains("ABC"));
    ASSERT_TRUE(QFile::remove(path("highscores.dat")));
    fill(0);
    EXPECT_FALSE(HighScoreFile::createIfMissing(folder_, &error));
    EXPECT_TRUE(error.contains(QLatin1String("highscores.dat"))) << error.toStdString();
    EXPECT_FALSE(QFile::exists(path("highscores.dat")));

    // With room again the same writes go through.
    QFile::remove(path("filler"));
    for (const auto& w : writes)
        EXPECT_TRUE(w.write(nullptr)) << w.file;
}

// A PDF is written like every other file: on a full disk, or one that fills part way through, the
// teacher hears why and the PDF saved there before is left whole.
TEST_F(FullDisk, APdfThatDoesNotFitKeepsTheEarlierOne)
{
    // Pages of text a few kilobytes each, so a long document runs out of room part way.
    const auto pagesOfText = [](int count) {
        return [count](QPagedPaintDevice& device, QString*) {
            PrintedPages pages(device);
            if (!pages.isActive())
                return 0;
            for (int page = 1; page <= count; ++page) {
                if (page > 1)
                    pages.newPage();
                const double top = pages.heading(QStringLiteral("Animaux"), QStringLiteral("Page %1").arg(page));
                QString text;
                for (int word = 0; word < 300; ++word)
                    text +=
                        QStringLiteral("l'écureuil %1 squirrel %2 ").arg(page * 1000 + word).arg(word * 7919 % 1013);
                pages.drawText(text, PrintedPages::font(9),
                               QRectF(pages.area().left(), top, pages.area().width(), pages.bottom() - top));
            }
            return count;
        };
    };
    ASSERT_EQ(PdfFile::write(path("Animaux.pdf"), "Animaux", pagesOfText(1)), 1);
    const QByteArray earlier = contents("Animaux.pdf");
    ASSERT_TRUE(earlier.startsWith("%PDF"));

    for (off_t spare : {off_t(0), off_t(12288)}) {
        fill(spare);
        QString error;
        EXPECT_EQ(PdfFile::write(path("Animaux.pdf"), "Animaux", pagesOfText(40), &error), 0) << spare << " bytes free";
        EXPECT_TRUE(error.contains(QLatin1String("Animaux.pdf"))) << error.toStdString();
        EXPECT_FALSE(error.contains(QLatin1String("Unknown error"), Qt::CaseInsensitive)) << error.toStdString();
        EXPECT_EQ(contents("Animaux.pdf"), earlier) << spare << " bytes free";
        EXPECT_EQ(QDir(folder_).entryList(QDir::Files), (QStringList{"Animaux.pdf", "filler"}))
            << "nothing left behind";
    }
}
