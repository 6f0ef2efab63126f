#include "teacher/password_store.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

using PasswordStore::Form;

// A line as earlier versions wrote it for "Élève1" (30,000 iterations, the count they used), made
// with Python's hashlib.pbkdf2_hmac.
const QString LegacyLine = QStringLiteral(
    "$pbkdf2-sha256$30000$AAECAwQFBgcICQoLDA0ODw==$WEC2mzHAZgnsirvy979unw6JDd7uMRL2JcmD2HFuBEs="
    "$EBESExQVFhcYGRobHB0eHw==$qdFypZpPwbdwt08ENsxeoFrF1wectgdwjd4crEM1CUs=");

QString quick(const QString& password) { return PasswordStore::protect(password, PasswordStore::leastCost()); }

} // namespace

TEST(PasswordStore, ClearTextLineKeepsWorking)
{
    EXPECT_EQ(PasswordStore::formOf("Quillbox"), Form::ClearText);
    EXPECT_TRUE(PasswordStore::matchesIgnoringCase("Élève1", "éLÈVE1"));
    EXPECT_FALSE(PasswordStore::matchesIgnoringCase("Élève1", "eleve1"));
    EXPECT_TRUE(PasswordStore::matchesExactly("Élève1", "Élève1"));
    EXPECT_FALSE(PasswordStore::matchesExactly("Élève1", "élève1"));
}

// Both the lines written now and those earlier versions wrote keep the two case rules.
TEST(PasswordStore, ProtectedAndOlderLinesHoldTheCaseRulesAndNoClearText)
{
    const QString line = quick("Élève1");
    EXPECT_EQ(PasswordStore::formOf(line), Form::Protected);
    EXPECT_TRUE(line.startsWith(PasswordStore::Marker));
    EXPECT_FALSE(line.contains("lève", Qt::CaseInsensitive));
    // Fresh salts: the same password never gives the same line twice.
    EXPECT_NE(quick("Élève1"), line);
    EXPECT_EQ(PasswordStore::formOf(LegacyLine), Form::Legacy);

    for (const QString& stored : {line, LegacyLine}) {
        for (const QString typed : {"Élève1", "élève1", "ÉLÈVE1"})
            EXPECT_TRUE(PasswordStore::matchesIgnoringCase(stored, typed)) << typed.toStdString();
        for (const QString typed : {"Eleve1", "Élève", "", "Élève12"})
            EXPECT_FALSE(PasswordStore::matchesIgnoringCase(stored, typed)) << typed.toStdString();
        EXPECT_TRUE(PasswordStore::matchesExactly(stored, "Élève1"));
        for (const QString typed : {"élève1", "ÉLÈVE1", "Eleve1", ""})
            EXPECT_FALSE(PasswordStore::matchesExactly(stored, typed)) << typed.toStdString();
    }
}

TEST(PasswordStore, TheDefaultCostIsLibsodiumsInteractiveArgon2id)
{
    const QString line = PasswordStore::protect("abc");
    EXPECT_TRUE(line.startsWith("$argon2id$v=19$m=65536,t=2,p=1$")) << line.toStdString();
    EXPECT_TRUE(PasswordStore::matchesIgnoringCase(line, "ABC"));
}

TEST(PasswordStore, DefaultPasswordInEitherForm)
{
    for (const QString line : {"quillbox", "QUILLBOX", "QuillBox"})
        EXPECT_TRUE(PasswordStore::isDefault(line)) << line.toStdString();
    EXPECT_TRUE(PasswordStore::isDefault(quick("QuIlLbOx")));
    EXPECT_FALSE(PasswordStore::isDefault("quillbox2"));
    EXPECT_FALSE(PasswordStore::isDefault(quick("secret")));
}

// A marked line that is damaged, or whose work factor would keep the gate busy for seconds, opens
// nothing, not even as clear text.
TEST(PasswordStore, DamagedOrCostlyLinesAreUnusable)
{
    const QString good = quick("abc");
    const QString hash = good.section(' ', 0, 0);
    const QString argonHead = QStringLiteral("$argon2id$v=19$m=%1,t=%2,p=1$");
    const QString tail = hash.section('$', 4);  // salt and hash
    const QString legacyTail = LegacyLine.section('$', 3);
    const QString cases[] = {
        hash,                                           // one hash only
        good + " " + hash,                              // three
        QString(good).replace(' ', '$'),
        QString(good).replace("$argon2id$v=19$", "$argon2id$v=18$"),
        QString(good).replace("p=1", "p=2"),
        argonHead.arg(4194304).arg(1) + tail + " " + hash,  // 4 GiB of memory
        argonHead.arg(262144).arg(2) + tail + " " + hash,   // 256 MiB
        argonHead.arg(65536).arg(100) + tail + " " + hash,  // a hundred passes
        PasswordStore::LegacyMarker + "10000000$" + legacyTail,  // ten million iterations
        PasswordStore::LegacyMarker + "600000$" + legacyTail,
        PasswordStore::LegacyMarker + "0$" + legacyTail,
        PasswordStore::LegacyMarker + "x$" + legacyTail,
        PasswordStore::LegacyMarker + "30000$AAAA$AAAA$AAAA",
        QString(LegacyLine).replace("30000$", "30000$!"),
    };
    for (const QString& line : cases) {
        EXPECT_EQ(PasswordStore::formOf(line), Form::Unusable) << line.toStdString();
        for (const QString& typed : QStringList{"abc", "Élève1", line}) {
            EXPECT_FALSE(PasswordStore::matchesIgnoringCase(line, typed));
            EXPECT_FALSE(PasswordStore::matchesExactly(line, typed));
        }
    }
}

TEST(PasswordStore, OlderLineIsUpgradedOnlyWithThePasswordExactlyAsSet)
{
    const auto upgraded = PasswordStore::upgraded(LegacyLine, "Élève1");
    ASSERT_TRUE(upgraded.has_value());
    EXPECT_EQ(PasswordStore::formOf(*upgraded), Form::Protected);
    EXPECT_TRUE(PasswordStore::matchesExactly(*upgraded, "Élève1"));
    EXPECT_TRUE(PasswordStore::matchesIgnoringCase(*upgraded, "élÈve1"));

    // Typed in other capitals, the exact form is unknown: the older line stays.
    EXPECT_FALSE(PasswordStore::upgraded(LegacyLine, "élève1").has_value());
    EXPECT_FALSE(PasswordStore::upgraded(quick("abc"), "abc").has_value());
    EXPECT_FALSE(PasswordStore::upgraded("abc", "abc").has_value());
}
