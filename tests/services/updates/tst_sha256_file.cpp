#include "services/updates/sha256_file.h"

#include <QTemporaryDir>
#include <QtTest>

#include <openssl/err.h>

#include <fstream>
#include <thread>

using namespace bf;

class TestSha256File : public QObject {
    Q_OBJECT
private:
    QTemporaryDir m_dir;

    std::filesystem::path write(const QByteArray &bytes)
    {
        const std::filesystem::path file = m_dir.filePath(QStringLiteral("f")).toStdString();
        std::ofstream(file, std::ios::binary).write(bytes.constData(), bytes.size());
        return file;
    }

private Q_SLOTS:
    void digestsTheWholeFile_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("abc") << QByteArray("abc");
        // Past the 1 MiB read buffer, so that the reads are joined.
        QTest::newRow("3 MiB and a byte") << QByteArray(3 * 1024 * 1024 + 1, 'q');
    }
    void digestsTheWholeFile()
    {
        QFETCH(QByteArray, bytes);
        QCOMPARE(_sha256File(write(bytes)),
                 QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex()));
    }

    void anUnreadableFileThrows()
    {
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, _sha256File(m_dir.filePath(QStringLiteral("none")).toStdString()));
    }

    // A pool thread can outlive libcrypto's clean-up at exit, after which its
    // state is never freed: a hash leaves none behind on its thread. An error
    // queued before the hash shows whether the thread's queue survived it.
    void aHashLeavesNoLibcryptoStateOnItsThread()
    {
        const std::filesystem::path file = write("abc");
        unsigned long left = 1;
        std::thread worker([&] {
            ERR_raise(ERR_LIB_USER, 1);
            _sha256File(file);
            left = ERR_peek_error();
        });
        worker.join();
        QCOMPARE(left, 0UL);
    }
};

QTEST_GUILESS_MAIN(TestSha256File)
#include "tst_sha256_file.moc"
