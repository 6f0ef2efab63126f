/*
 * Exercises the password gate in front of Teacher Management and the dialog that changes the
 * password, both working on parlevo.dat, whose first line holds the stored password. openGateOver
 * writes that file and calls openPasswordGate with a closer from MenuBeneath, so a test can count
 * how often the gate closes the menu beneath it. Tests type into boxes found by object name, press
 * Enter or click. They then check which windows exist, the prompts and beeps that Doubles
 * recorded, and the first line written back, judged with PasswordStore. Hashes made here use
 * leastCost, so they stay quick to compute.
 */
#include "data/app_state.h"
#include "support/doubles.h"
#include "teacher/change_password.h"
#include "teacher/manager.h"
#include "teacher/password_form.h"
#include "teacher/password_store.h"
#include "teacher/teacher_entry.h"
#include "window_helpers.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <functional>

namespace {

const QString AlertTitle = QStringLiteral("Password Alert");

// Counts only the default-password alerts among all prompts shown, so errors and other messages
// leave the expected zero or one undisturbed.
int alerts(const ScriptedPrompts& prompts)
{
    int n = 0;
    for (const auto& s : prompts.shown)
        n += s.title == AlertTitle;
    return n;
}

// Stands in for the main menu beneath the gate: counts the times the gate closes it.
struct MenuBeneath {
    int closed = 0;
    std::function<void()> closer()
    {
        // Captures this, so the MenuBeneath must outlive any call the gate makes through the
        // closer; each test keeps it in scope to its end.
        return [this] { ++closed; };
    }
};

// A settings file whose line 1 is `line1`, and the gate opened over the menu.
PasswordForm* openGateOver(MenuBeneath& menu, const Doubles& d, const QByteArray& line1)
{
    // The second and third lines are filler; only the first line, the stored password, varies
    // between tests.
    d.writeFile("parlevo.dat", line1 + "\r\nx\r\nSound Off\r\n");
    openPasswordGate(menu.closer());
    // Null when the gate refused to open, which the tests check before typing.
    return findWindow<PasswordForm>();
}

} // namespace

TEST(PasswordGate, RightPasswordInAnyCaseOpensManagement)
{
    // Each case pairs a stored first line with the password typed in other capitals. The default
    // is flagged both in clear text and in protected form. The other two cases raise no alert, and
    // in one of them the accented letter is stored as a single raw byte.
    const struct {
        QByteArray line1;
        QString typed;
        bool alert;
    } cases[] = {
        {"QuillBox", "qUILLbOX", true},
        {"Secr\xe9t", "SECRÉT", false},
        {PasswordStore::protect("Secrét", PasswordStore::leastCost()).toUtf8(), "sECRÉt", false},
        {PasswordStore::protect("QUILLBOX", PasswordStore::leastCost()).toUtf8(), "quillbox", true},
    };
    for (const auto& c : cases) {
        Doubles d;
        MenuBeneath menu;
        auto* gate = openGateOver(menu, d, c.line1);
        // The alert appears as soon as the gate opens, before anything is typed.
        EXPECT_EQ(alerts(d.prompts), c.alert ? 1 : 0) << c.line1.constData();
        if (c.alert) {
            EXPECT_EQ(d.prompts.shown.back().text,
                      "The default password for Teacher Management is QUILLBOX. If you plan to use this on a computer "
                      "available to students, you should change the password to keep the files secure.");
        }
        ASSERT_NE(gate, nullptr);
        type(gate, "EnterPassword", c.typed);
        pressEnter(gate, "EnterPassword");
        EXPECT_NE(findWindow<Manager>(), nullptr) << c.line1.constData();
        // A successful login closes the menu beneath exactly once, closes the gate itself, and
        // gives no beep.
        EXPECT_EQ(menu.closed, 1);
        EXPECT_EQ(findWindow<PasswordForm>(), nullptr);
        EXPECT_EQ(d.prompts.beeps, 0);
    }
}

TEST(PasswordGate, WrongPasswordBeepsAndClosesOnlyTheGate)
{
    Doubles d;
    MenuBeneath menu;
    auto* gate = openGateOver(menu, d, "Secret");
    ASSERT_NE(gate, nullptr);
    // A prefix of the stored password is refused: one beep, the gate goes away and the menu stays.
    type(gate, "EnterPassword", "Secre");
    click(gate, "OK");
    EXPECT_EQ(d.prompts.beeps, 1);
    EXPECT_EQ(findWindow<PasswordForm>(), nullptr);
    EXPECT_EQ(findWindow<Manager>(), nullptr);
    EXPECT_EQ(menu.closed, 0);
}

TEST(PasswordGate, CancelKeepsTheTypedTextAndDoesNotRepeatTheAlert)
{
    Doubles d;
    MenuBeneath menu;
    auto* gate = openGateOver(menu, d, "quillbox");
    ASSERT_NE(gate, nullptr);
    auto* box = child<QLineEdit>(gate, "EnterPassword");
    // The box hides what is typed and takes at most ten characters.
    EXPECT_EQ(box->echoMode(), QLineEdit::Password);
    EXPECT_EQ(box->maxLength(), 10);
    type(gate, "EnterPassword", "quill");
    click(gate, "Cancel");
    // Cancel only hides the gate, so it stays loaded with its text.
    EXPECT_FALSE(gate->isVisible());

    // A changed file is not read again while the gate stays loaded.
    d.writeFile("parlevo.dat", "other\r\nx\r\nSound Off\r\n");
    openPasswordGate(menu.closer());
    // Reopening brings back the same hidden gate, with no new alert.
    EXPECT_EQ(findWindow<PasswordForm>(), gate);
    EXPECT_EQ(boxText(gate, "EnterPassword"), "quill");
    EXPECT_EQ(alerts(d.prompts), 1);
    // "quill" plus "box" gives "quillbox", the first file's password rather than "other", so the
    // gate still judges by what it read when first loaded.
    type(gate, "EnterPassword", "box");
    click(gate, "OK");
    EXPECT_NE(findWindow<Manager>(), nullptr);
}

// A missing or unusable settings file never opens Teacher Management, not even for an empty password:
// the teacher is told what is wrong and where, and no gate opens.
TEST(PasswordGate, UnusableSettingsFileOpensNothing)
{
    // Three ways the file can fail: empty, replaced by a folder of the same name, or absent.
    const struct {
        const char* what;
        std::function<void(const Doubles&)> spoil;
    } cases[] = {
        {"empty", [](const Doubles& d) { d.writeFile("parlevo.dat", ""); }},
        {"a folder",
         [](const Doubles& d) {
             QFile::remove(d.path("parlevo.dat"));
             QDir(d.dataFolder()).mkdir("parlevo.dat");
         }},
        {"missing", [](const Doubles& d) { QFile::remove(d.path("parlevo.dat")); }},
    };
    for (const auto& c : cases) {
        Doubles d;
        MenuBeneath menu;
        auto* gate = openGateOver(menu, d, "Secret");
        gate->close();
        // Lets the closed gate finish going away before the file is spoiled and the gate is asked
        // for again.
        QCoreApplication::processEvents();
        c.spoil(d);
        // A gate loaded afresh (the one before was closed, not hidden).
        openPasswordGate(menu.closer());
        EXPECT_EQ(findWindow<PasswordForm>(), nullptr) << c.what;
        EXPECT_EQ(findWindow<Manager>(), nullptr) << c.what;
        ASSERT_FALSE(d.prompts.shown.empty());
        EXPECT_EQ(d.prompts.shown.back().title, "Management Password");
        // The message names the file with the platform's own separators, so the teacher can find
        // it.
        EXPECT_TRUE(d.prompts.shown.back().text.contains(QDir::toNativeSeparators(d.path("parlevo.dat"))))
            << d.prompts.shown.back().text.toStdString();
        // Nothing opened, so the menu was never closed.
        EXPECT_EQ(menu.closed, 0);
    }
}

// Plain text that others could have written is not taken: the teacher, on the teacher's own account,
// is asked for a new password instead, without the old one, which may be anyone's.
TEST(PasswordGate, PlainTextOthersCouldWriteAsksTheTeacherForANewPassword)
{
    Doubles d;
    MenuBeneath menu;
    // A first gate is opened and closed, so the next request reads the file afresh.
    openGateOver(menu, d, "quillbox")->close();
    QCoreApplication::processEvents();
    d.writeFile("parlevo.dat", "pirate\r\nx\r\nSound Off\r\n");
    // Giving others write permission is what turns away the plain-text line "pirate".
    ASSERT_TRUE(QFile::setPermissions(d.path("parlevo.dat"), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther |
                                                                 QFile::WriteOther));
    openPasswordGate(menu.closer());
    EXPECT_EQ(findWindow<PasswordForm>(), nullptr);
    EXPECT_EQ(findWindow<Manager>(), nullptr);
    // The teacher is told the line was plain text, and the change dialog opens in its set-new
    // form.
    EXPECT_TRUE(d.prompts.shown.back().text.contains("plain text"));
    auto* dialog = findWindow<ChangePassword>();
    ASSERT_NE(dialog, nullptr);
    // The old-password box is hidden in this form, so only the new password and its confirmation
    // are filled.
    EXPECT_FALSE(child<QLineEdit>(dialog, "Text1(0)")->isVisible());
    type(dialog, "Text1(1)", "Neuf");
    type(dialog, "Text1(2)", "Neuf");
    click(dialog, "OK");
    EXPECT_TRUE(child<QLabel>(dialog, "SuccessLabel")->isVisible());
    // The file is read as Latin-1 and split on CRLF to get its first line.
    const QString line1 = QString::fromLatin1(d.readFile("parlevo.dat")).section("\r\n", 0, 0);
    EXPECT_EQ(PasswordStore::formOf(line1), PasswordStore::Form::Protected);
    click(dialog, "OK2");

    // The protected line now opens the gate, and "neuf" matches "Neuf" because the gate ignores
    // case.
    openPasswordGate(menu.closer());
    auto* gate = findWindow<PasswordForm>();
    ASSERT_NE(gate, nullptr);
    type(gate, "EnterPassword", "neuf");
    click(gate, "OK");
    EXPECT_NE(findWindow<Manager>(), nullptr);
}

// A hash an older version wrote opens the gate and is replaced by today's on the way in.
TEST(PasswordGate, OlderHashIsUpgradedAtLogin)
{
    Doubles d;
    MenuBeneath menu;
    // "Élève1", as earlier versions stored it.
    auto* gate = openGateOver(menu, d,
                              "$pbkdf2-sha256$30000$AAECAwQFBgcICQoLDA0ODw==$WEC2mzHAZgnsirvy979unw6JDd7uMRL2JcmD2HFuBEs="
                              "$EBESExQVFhcYGRobHB0eHw==$qdFypZpPwbdwt08ENsxeoFrF1wectgdwjd4crEM1CUs=");
    ASSERT_NE(gate, nullptr);
    type(gate, "EnterPassword", "Élève1");
    click(gate, "OK");
    EXPECT_NE(findWindow<Manager>(), nullptr);
    // The login rewrote the first line in the protected form, which still matches the exact
    // password, and kept the other lines unchanged.
    const QByteArray written = d.readFile("parlevo.dat");
    const QString line1 = QString::fromLatin1(written).section("\r\n", 0, 0);
    EXPECT_EQ(PasswordStore::formOf(line1), PasswordStore::Form::Protected);
    EXPECT_TRUE(PasswordStore::matchesExactly(line1, "Élève1"));
    EXPECT_TRUE(written.endsWith("\r\nx\r\nSound Off\r\n"));
}

TEST(ChangePassword, RefusalsEmptyEveryBoxAndLeaveTheFile)
{
    Doubles d;
    // Padded and extra lines make any unwanted rewrite show in the byte comparison at the end.
    const QByteArray file = "Quillbox\r\n  kept  \r\nSound On\r\nextra";
    d.writeFile("parlevo.dat", file);
    // Refused forms: an old password in other capitals, a confirmation differing only in case, an
    // empty new password, an empty confirmation and an empty old password. Each refusal beeps
    // once, empties all three boxes, shows no prompt and leaves the file alone.
    const struct {
        QString old, fresh, confirm;
    } refused[] = {
        {"quillbox", "neu", "neu"},  // the old one with other capitals
        {"Quillbox", "neu", "Neu"},
        {"Quillbox", "", ""},
        {"Quillbox", "neu", ""},
        {"", "neu", "neu"},
    };
    auto* dialog = ChangePassword::showDialog();
    for (const auto& c : refused) {
        type(dialog, "Text1(0)", c.old);
        type(dialog, "Text1(1)", c.fresh);
        type(dialog, "Text1(2)", c.confirm);
        click(dialog, "OK");
        for (const char* box : {"Text1(0)", "Text1(1)", "Text1(2)"})
            EXPECT_TRUE(boxText(dialog, box).isEmpty()) << c.old.toStdString();
    }
    // Five refusals give five beeps, none of them with a message.
    EXPECT_EQ(d.prompts.beeps, 5);
    EXPECT_TRUE(d.prompts.shown.empty());
    EXPECT_EQ(d.readFile("parlevo.dat"), file);
}

TEST(ChangePassword, EnterGoesOnToTheNextEmptyBoxAndSendsOnlyAFullForm)
{
    Doubles d;
    const QByteArray file = "Quillbox\r\nSound On\r\n";
    d.writeFile("parlevo.dat", file);
    auto* dialog = ChangePassword::showDialog();
    type(dialog, "Text1(0)", "Quillbox");
    pressEnter(dialog, "Text1(0)");
    // Enter in a filled box moves focus to the next empty one instead of sending.
    EXPECT_EQ(dialog->focusWidget(), child(dialog, "Text1(1)"));
    type(dialog, "Text1(1)", "neu");
    pressEnter(dialog, "Text1(1)");
    EXPECT_EQ(dialog->focusWidget(), child(dialog, "Text1(2)"));
    // Back in the first box, Enter skips the filled new password to the empty confirmation.
    pressEnter(dialog, "Text1(0)");
    EXPECT_EQ(dialog->focusWidget(), child(dialog, "Text1(2)"));
    EXPECT_EQ(d.prompts.beeps, 0);
    EXPECT_EQ(boxText(dialog, "Text1(0)"), "Quillbox");
    EXPECT_EQ(d.readFile("parlevo.dat"), file);

    // A full form is sent, and judged as "OK" judges it.
    type(dialog, "Text1(2)", "Neu");
    // With all three boxes filled, Enter sends. "neu" and "Neu" differ in case, so the form is
    // refused as OK would refuse it, with a beep and emptied boxes.
    pressEnter(dialog, "Text1(2)");
    EXPECT_EQ(d.prompts.beeps, 1);
    EXPECT_TRUE(boxText(dialog, "Text1(0)").isEmpty());
    type(dialog, "Text1(0)", "Quillbox");
    type(dialog, "Text1(1)", "neu");
    type(dialog, "Text1(2)", "neu");
    // Once all three boxes are full, Enter in any of them sends, here from the middle one.
    pressEnter(dialog, "Text1(1)");
    EXPECT_TRUE(child<QLabel>(dialog, "SuccessLabel")->isVisible());
}

// Setting a new password (no old one asked): Enter goes from the new password to its confirmation and
// sends the form once both are filled.
TEST(ChangePassword, EnterSendsTheSetNewForm)
{
    Doubles d;
    d.writeFile("parlevo.dat", "pirate\r\nx\r\nSound Off\r\n");
    // showSetNew opens the dialog without the old-password step, as the gate does for plain text
    // that others could write.
    auto* dialog = ChangePassword::showSetNew();
    type(dialog, "Text1(1)", "Neuf");
    pressEnter(dialog, "Text1(1)");
    EXPECT_EQ(dialog->focusWidget(), child(dialog, "Text1(2)"));
    type(dialog, "Text1(2)", "Neuf");
    pressEnter(dialog, "Text1(2)");
    EXPECT_TRUE(child<QLabel>(dialog, "SuccessLabel")->isVisible());
    const QString line1 = QString::fromLatin1(d.readFile("parlevo.dat")).section("\r\n", 0, 0);
    // The written line accepts "Neuf" with its exact capitals.
    EXPECT_TRUE(PasswordStore::matchesExactly(line1, "Neuf"));
}

TEST(ChangePassword, NewPasswordIsStoredProtectedAndTheOtherLinesKept)
{
    Doubles d;
    d.writeFile("parlevo.dat", "Quillbox\r\n  kept  \r\nSound On\r\nextra");
    auto* dialog = ChangePassword::showDialog();
    for (const char* box : {"Text1(0)", "Text1(1)", "Text1(2)"})
        EXPECT_EQ(child<QLineEdit>(dialog, box)->echoMode(), QLineEdit::Password) << box;
    type(dialog, "Text1(0)", "Quillbox");
    type(dialog, "Text1(1)", "Élève");
    type(dialog, "Text1(2)", "Élève");
    click(dialog, "OK");

    // Success also beeps once, even though nothing was refused.
    EXPECT_EQ(d.prompts.beeps, 1);
    EXPECT_TRUE(child<QLabel>(dialog, "SuccessLabel")->isVisible());
    // The form swaps to its done state: the success label and OK2 are shown, while OK and the
    // boxes are hidden.
    EXPECT_TRUE(child<QPushButton>(dialog, "OK2")->isVisible());
    EXPECT_FALSE(child<QPushButton>(dialog, "OK")->isVisible());
    EXPECT_FALSE(child<QLineEdit>(dialog, "Text1(0)")->isVisible());

    const QByteArray written = d.readFile("parlevo.dat");
    const qsizetype end = written.indexOf("\r\n");
    const QString line1 = QString::fromLatin1(written.left(end));
    // Everything after the first line is kept byte for byte, and the last line "extra" gains a
    // closing CRLF.
    EXPECT_EQ(written.mid(end), QByteArray("\r\n  kept  \r\nSound On\r\nextra\r\n"));
    EXPECT_EQ(PasswordStore::formOf(line1), PasswordStore::Form::Protected);
    // The accented password does not appear in Latin-1 form anywhere in the file.
    EXPECT_FALSE(written.contains("l\xe8ve"));
    // The running program's state holds the same line that was written to the file.
    EXPECT_EQ(appState().teacher.StoredPassword, line1);
    EXPECT_TRUE(PasswordStore::matchesExactly(line1, "Élève"));
    EXPECT_TRUE(PasswordStore::matchesIgnoringCase(line1, "éLÈVE"));
    // The new line no longer counts as the default password.
    EXPECT_FALSE(PasswordStore::isDefault(line1));

    click(dialog, "OK2");
    EXPECT_EQ(findWindow<ChangePassword>(), nullptr);

    // The next dialog wants the new password with its capitals, and the same one again is accepted.
    dialog = ChangePassword::showDialog();
    type(dialog, "Text1(0)", "élève");
    type(dialog, "Text1(1)", "x");
    type(dialog, "Text1(2)", "x");
    click(dialog, "OK");
    EXPECT_EQ(d.prompts.beeps, 2);
    EXPECT_FALSE(child<QLabel>(dialog, "SuccessLabel")->isVisible());
    type(dialog, "Text1(0)", "Élève");
    type(dialog, "Text1(1)", "Élève");
    type(dialog, "Text1(2)", "Élève");
    click(dialog, "OK");
    EXPECT_TRUE(child<QLabel>(dialog, "SuccessLabel")->isVisible());
}
