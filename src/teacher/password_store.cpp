#include "teacher/password_store.h"

#include <QCryptographicHash>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>
#include <QStringList>
#include <optional>

namespace PasswordStore {
namespace {

constexpr int kSaltBytes = 16;
constexpr int kDigestBytes = 32;
// A stored line with an absurd count would freeze the gate; such a line is treated as unreadable.
constexpr int kMaxIterations = 10'000'000;

struct Protected {
    int iterations = 0;
    QByteArray lowerSalt, lowerDigest, exactSalt, exactDigest;
};

// Fields after the marker: iterations, then salt and digest of the lower-cased password, then salt
// and digest of the password as typed.
std::optional<Protected> parse(const QString& line)
{
    if (!line.startsWith(Marker))
        return std::nullopt;
    const QStringList fields = line.mid(Marker.size()).split(QLatin1Char('$'));
    if (fields.size() != 5)
        return std::nullopt;
    Protected p;
    bool ok = false;
    p.iterations = fields[0].toInt(&ok);
    if (!ok || p.iterations < 1 || p.iterations > kMaxIterations)
        return std::nullopt;
    QByteArray* parts[] = {&p.lowerSalt, &p.lowerDigest, &p.exactSalt, &p.exactDigest};
    for (int i = 0; i < 4; ++i) {
        auto decoded = QByteArray::fromBase64Encoding(fields[i + 1].toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
        if (!decoded || decoded.decoded.isEmpty())
            return std::nullopt;
        *parts[i] = decoded.decoded;
    }
    return p;
}

QByteArray randomSalt()
{
    QByteArray salt(kSaltBytes, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(salt.data()), kSaltBytes / 4);
    return salt;
}

// Compares digests in a time that does not depend on where they first differ.
bool sameDigest(const QByteArray& a, const QByteArray& b)
{
    if (a.size() != b.size())
        return false;
    unsigned char diff = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    return diff == 0;
}

bool digestMatches(const QByteArray& salt, const QByteArray& digest, int iterations, const QString& typed)
{
    return sameDigest(pbkdf2Sha256(typed.toUtf8(), salt, iterations, static_cast<int>(digest.size())), digest);
}

} // namespace

QByteArray pbkdf2Sha256(const QByteArray& password, const QByteArray& salt, int iterations, int keyLength)
{
    QByteArray key;
    QMessageAuthenticationCode mac(QCryptographicHash::Sha256, password);
    for (quint32 block = 1; key.size() < keyLength; ++block) {
        const char counter[4] = {char(block >> 24), char(block >> 16), char(block >> 8), char(block)};
        mac.reset();
        mac.addData(salt);
        mac.addData(counter, 4);
        QByteArray u = mac.result();
        QByteArray t = u;
        for (int i = 1; i < iterations; ++i) {
            mac.reset();
            mac.addData(u);
            u = mac.result();
            for (qsizetype k = 0; k < t.size(); ++k)
                t[k] = static_cast<char>(t[k] ^ u[k]);
        }
        key += t;
    }
    key.truncate(keyLength);
    return key;
}

bool isProtected(const QString& storedLine) { return parse(storedLine).has_value(); }

QString protect(const QString& password, int iterations)
{
    const QByteArray lowerSalt = randomSalt();
    const QByteArray exactSalt = randomSalt();
    const auto b64 = [](const QByteArray& bytes) { return QString::fromLatin1(bytes.toBase64()); };
    return Marker + QStringList{
        QString::number(iterations),
        b64(lowerSalt),
        b64(pbkdf2Sha256(password.toLower().toUtf8(), lowerSalt, iterations, kDigestBytes)),
        b64(exactSalt),
        b64(pbkdf2Sha256(password.toUtf8(), exactSalt, iterations, kDigestBytes)),
    }.join(QLatin1Char('$'));
}

bool matchesIgnoringCase(const QString& storedLine, const QString& typed)
{
    if (const auto p = parse(storedLine))
        return digestMatches(p->lowerSalt, p->lowerDigest, p->iterations, typed.toLower());
    return storedLine.toLower() == typed.toLower();
}

bool matchesExactly(const QString& storedLine, const QString& typed)
{
    if (const auto p = parse(storedLine))
        return digestMatches(p->exactSalt, p->exactDigest, p->iterations, typed);
    return storedLine == typed;
}

bool isDefault(const QString& storedLine) { return matchesIgnoringCase(storedLine, DefaultPassword); }

} // namespace PasswordStore
