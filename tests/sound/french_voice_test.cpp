// The French voice makes real speech: words and phrases come out as sound of a plausible length,
// whole however long, one synthesis at a time however many threads ask. Measured on the samples;
// nothing is compared with stored audio.
#include "sound/french_voice.h"

#include "data/word_list_file.h"

#include <QDir>
#include <QStringList>
#include <cmath>
#include <gtest/gtest.h>
#include <thread>

namespace {

// The root mean square of the samples, over the whole sound.
double loudness(const SpokenSamples& s)
{
    double sum = 0;
    for (std::int16_t v : s.samples)
        sum += double(v) * v;
    return s.samples.empty() ? 0 : std::sqrt(sum / double(s.samples.size()));
}

// Seconds of the sound that are not near-silence (5 ms windows).
double voicedSeconds(const SpokenSamples& s)
{
    const int window = s.sampleRate / 200;
    int voiced = 0;
    for (size_t start = 0; start + window <= s.samples.size(); start += window) {
        int peak = 0;
        for (int i = 0; i < window; ++i)
            peak = std::max(peak, std::abs(int(s.samples[start + i])));
        voiced += peak > 500;
    }
    return voiced / 200.0;
}

const QString kLongPhrase = QStringLiteral(
    "Le matin, avant d'aller à l'école, ma petite sœur prépare son cartable, boit un grand bol de "
    "chocolat chaud et cherche partout ses chaussures rouges, qu'elle oublie toujours sous le grand lit "
    "de sa chambre.");

TEST(FrenchVoice, RealWordsSoundAndLastAPlausibleTime)
{
    ASSERT_TRUE(FrenchVoice::warmUp()) << "eSpeak NG or its French voice is missing";
    const struct Case {
        const char* text;
        double minSeconds;
        double maxSeconds;
    } cases[] = {
        {"oui", 0.15, 1.2},
        {"le chat", 0.3, 1.6},
        {"bibliothèque", 0.5, 2.2},
        {"l'éléphant", 0.4, 2.0},
        {"la grand-mère", 0.5, 2.2},
        {"Comment t'appelles-tu ?", 0.8, 3.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const SpokenSamples spoken = FrenchVoice::speak(QString::fromUtf8(c.text));
        EXPECT_GT(spoken.sampleRate, 8000);
        EXPECT_GT(loudness(spoken), 800) << "speech this quiet is silence to a child at a desk";
        EXPECT_GE(spoken.seconds(), c.minSeconds);
        EXPECT_LE(spoken.seconds(), c.maxSeconds);
        EXPECT_GT(voicedSeconds(spoken), c.minSeconds * 0.5);
    }
}

TEST(FrenchVoice, NothingToSayGivesNoSamples)
{
    for (const char* text : {"", "   ", "\t\n"}) {
        SCOPED_TRACE(text);
        EXPECT_TRUE(FrenchVoice::speak(QString::fromUtf8(text)).samples.empty());
    }
}

// Spoken whole: the whole lasts about as long as its two halves spoken one after the other. A text
// cut short (at a length, a comma, an apostrophe) would fall far below.
TEST(FrenchVoice, ALongPhraseAndTheLongestDeliveredEntryAreSpokenWhole)
{
    const QStringList lines = WordListFile::read(QDir(QStringLiteral(PARLEVO_SOURCE_DIR)).filePath("assets/data/thelists.dat.txt"));
    QString longest;
    for (int nameLine : WordListFile::nameLines(lines))
        for (const QString& french : WordListFile::readBlock(lines, nameLine).french)
            if (french.size() > longest.size())
                longest = french;
    ASSERT_GE(longest.count(QLatin1Char(' ')), 1) << "the delivered lists hold phrases";
    ASSERT_GE(kLongPhrase.size(), 200);

    for (const QString& text : {kLongPhrase, longest}) {
        SCOPED_TRACE(text.toStdString());
        const qsizetype middle = text.indexOf(QLatin1Char(' '), text.size() / 2 - 1);
        ASSERT_GT(middle, 0);
        const double whole = voicedSeconds(FrenchVoice::speak(text));
        const double halves =
            voicedSeconds(FrenchVoice::speak(text.left(middle))) + voicedSeconds(FrenchVoice::speak(text.mid(middle)));
        EXPECT_GT(whole, 0.8 * halves);
        EXPECT_LT(whole, 1.2 * halves);
    }
}

// The engine is not re-entrant: callers on several threads each get what they asked for, as if they
// had been alone. (Its voice varies a little from one synthesis to the next, so the lengths are
// compared, not the samples; two texts mixed up would differ by whole words.)
TEST(FrenchVoice, ThreadsAskingAtOnceEachGetTheirOwnSpeech)
{
    const QStringList words{QStringLiteral("la fenêtre"), QStringLiteral("le fromage"), QStringLiteral("mercredi"),
                            QStringLiteral("les chaussettes")};
    std::vector<SpokenSamples> alone;
    for (const QString& w : words)
        alone.push_back(FrenchVoice::speak(w));

    std::vector<SpokenSamples> together(words.size());
    std::vector<std::thread> threads;
    for (int i = 0; i < words.size(); ++i)
        threads.emplace_back([&, i] { together[i] = FrenchVoice::speak(words.at(i)); });
    for (std::thread& t : threads)
        t.join();
    for (int i = 0; i < words.size(); ++i) {
        SCOPED_TRACE(words.at(i).toStdString());
        EXPECT_FALSE(together[i].samples.empty());
        EXPECT_GT(loudness(together[i]), 800);
        EXPECT_NEAR(together[i].seconds(), alone[i].seconds(), 0.1 * alone[i].seconds());
    }
}

// A synthesis asked to stop ends at its next block and returns nothing, and the engine is at once
// ready for the next text.
TEST(FrenchVoice, AStoppedSynthesisEndsEarlyAndReturnsNothing)
{
    int asked = 0;
    const SpokenSamples stopped = FrenchVoice::speak(kLongPhrase, [&asked] { return ++asked >= 3; });
    EXPECT_TRUE(stopped.samples.empty());
    EXPECT_EQ(asked, 3);
    EXPECT_FALSE(FrenchVoice::speak(QStringLiteral("bonjour")).samples.empty());
}

} // namespace
