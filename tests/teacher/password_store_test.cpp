#include "teacher/password_store.h"

#include <gtest/gtest.h>

// Published PBKDF2-HMAC-SHA256 vectors (the RFC 6070 inputs with SHA-256, and the first vector of
// RFC 7914 section 11).
TEST(PasswordStore, Pbkdf2Sha256KnownVectors)
{
    const struct {
        QByteArray password, salt;
        int iterations, length;
        const char* hex;
    } cases[] = {
        {"password", "salt", 1, 32, "120fb6cffcf8b32c43e7225256c4f837a86548c92ccc35480805987cb70be17b"},
        {"password", "salt", 2, 32, "ae4d0c95af6b46d32d0adff928f06dd02a303f8ef3c251dfd6e2d85a95474c43"},
        {"password", "salt", 4096, 32, "c5e478d59288c841aa530db6845c4c8d962893a001ce4e11a4963873aa98134a"},
        {"passwordPASSWORDpassword", "saltSALTsaltSALTsaltSALTsaltSALTsalt", 4096, 40,
         "348c89dbcbd32b2f32d814b8116e84cf2b17347ebc1800181c4e2a1fb8dd53e1c635518c7dac47e9"},
        {QByteArray("pass\0word", 9), QByteArray("sa\0lt", 5), 4096, 16, "89b69d0516f829893c696226650a8687"},
        {"passwd", "salt", 1, 64,
         "55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc"
         "49ca9cccf179b645991664b39d77ef317c71b845b1e30bd509112041d3a19783"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PasswordStore::pbkdf2Sha256(c.password, c.salt, c.iterations, c.length).toHex(), QByteArray(c.hex))
            << c.password.constData() << " " << c.iterations;
}

TEST(PasswordStore, ClearTextLineKeepsWorking)
{
    EXPECT_FALSE(PasswordStore::isProtected("Quillbox"));
    EXPECT_TRUE(PasswordStore::matchesIgnoringCase("Élève1", "éLÈVE1"));
    EXPECT_FALSE(PasswordStore::matchesIgnoringCase("Élève1", "eleve1"));
    EXPECT_TRUE(PasswordStore::matchesExactly("Élève1", "Élève1"));
    EXPECT_FALSE(PasswordStore::matchesExactly("Élève1", "élève1"));
    // An empty stored line opens for an empty entry, as it always did.
    EXPECT_TRUE(PasswordStore::matchesIgnoringCase("", ""));
}

TEST(PasswordStore, ProtectedLineHoldsTheCaseRulesAndNoClearText)
{
    const QString line = PasswordStore::protect("Élève1", 1000);
    EXPECT_TRUE(PasswordStore::isProtected(line));
    EXPECT_TRUE(line.startsWith(PasswordStore::Marker));
    EXPECT_FALSE(line.contains("lève", Qt::CaseInsensitive));
    EXPECT_GT(line.size(), 10);

    for (const QString typed : {"Élève1", "élève1", "ÉLÈVE1"})
        EXPECT_TRUE(PasswordStore::matchesIgnoringCase(line, typed)) << typed.toStdString();
    for (const QString typed : {"Eleve1", "Élève", "", "Élève12"})
        EXPECT_FALSE(PasswordStore::matchesIgnoringCase(line, typed)) << typed.toStdString();

    EXPECT_TRUE(PasswordStore::matchesExactly(line, "Élève1"));
    for (const QString typed : {"élève1", "ÉLÈVE1", "Eleve1", ""})
        EXPECT_FALSE(PasswordStore::matchesExactly(line, typed)) << typed.toStdString();

    // Fresh salts: the same password never gives the same line twice.
    EXPECT_NE(PasswordStore::protect("Élève1", 1000), line);
}

TEST(PasswordStore, DefaultPasswordInEitherForm)
{
    for (const QString line : {"quillbox", "QUILLBOX", "QuillBox"})
        EXPECT_TRUE(PasswordStore::isDefault(line)) << line.toStdString();
    EXPECT_TRUE(PasswordStore::isDefault(PasswordStore::protect("QuIlLbOx", 1000)));
    EXPECT_FALSE(PasswordStore::isDefault("quillbox2"));
    EXPECT_FALSE(PasswordStore::isDefault(PasswordStore::protect("secret", 1000)));
}

TEST(PasswordStore, DamagedMarkedLineOpensNothing)
{
    const QString good = PasswordStore::protect("abc", 10);
    const QString cases[] = {
        PasswordStore::Marker + "10$AAAA$AAAA$AAAA",       // a field short
        PasswordStore::Marker + "0$AAAA$AAAA$AAAA$AAAA",   // no iterations
        PasswordStore::Marker + "x$AAAA$AAAA$AAAA$AAAA",
        QString(good).replace(PasswordStore::Marker + "10$", PasswordStore::Marker + "10$!"),
    };
    for (const QString& line : cases) {
        EXPECT_FALSE(PasswordStore::isProtected(line)) << line.toStdString();
        // Read as clear text, only the whole line itself would match, never the old password.
        EXPECT_FALSE(PasswordStore::matchesIgnoringCase(line, "abc"));
        EXPECT_FALSE(PasswordStore::matchesExactly(line, "abc"));
    }
}
