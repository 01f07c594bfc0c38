// The bot update's heavy steps on one generated bot-like release (about 200 MB
// in 2000 files, archived by zip), against the usual tools, in one run:
//   hashing       _sha256File      vs  openssl dgst -sha256, sha256sum
//   extraction    extractZip       vs  unzip, python3 -m zipfile
//   verification  verifyBotFolder  vs  sha256sum -c: on one core (the benchmark
//                 and its children held to one CPU, where the verification's
//                 up to 8 threads do one thread's work), and on 8 cores against
//                 8 sha256sum -c processes, each over an eighth of the bytes
// and the longest stall of a 10 ms UI-loop timer while prepare and swapIn run.
// Everything is made in a temporary folder and removed at the end.
//
//   build/release/bench/update_bench [--runs N] [--keep]
#include "services/updates/bot_folder_updater.h"
#include "services/updates/bot_release_manifest.h"
#include "services/updates/sha256_file.h"
#include "services/updates/zip_reader.h"

#include "core/json.h"
#include "platform/path_text.h"

#include "../support/verdict.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <random>

#include <sched.h>

using namespace bf;
using platform::toPath;

namespace {

// The same version goes into version.txt and the manifest, and is handed to the verification and
// to prepare, so the generated release and the version asked for agree.
const QString kVersion = QStringLiteral("3.4.5");

std::filesystem::path P(const QString &s) { return toPath(s); }

// Bytes that compress about as well as program files do: runs of random
// bytes between repeated tables.
QByteArray binaryLike(std::mt19937_64 &random, qsizetype size)
{
    QByteArray out;
    out.reserve(size);
    // One table serves the whole call. Its bytes are masked to 0 to 63, and repeating it gives the
    // compressor both matches and a small alphabet.
    QByteArray table(4096, Qt::Uninitialized);
    for (auto &c : table)
        c = char(random() & 0x3F);
    while (out.size() < size) {
        // A run is 2048 to 10239 bytes, cut to what is still missing, so the result ends at
        // exactly `size` without a truncate.
        const qsizetype n = std::min<qsizetype>(size - out.size(), 2048 + qsizetype(random() % 8192));
        if (random() % 2) {
            QByteArray chunk(n, Qt::Uninitialized);
            // Eight bytes come from each draw. The last copy is shortened when n is no multiple of
            // 8: for n = 2050 the step at i = 2048 copies 2 bytes and stays inside the chunk.
            for (qsizetype i = 0; i < n; i += 8) {
                const auto v = random();
                std::memcpy(chunk.data() + i, &v, size_t(std::min<qsizetype>(8, n - i)));
            }
            out += chunk;
        } else {
            // left() gives at most the table's 4096 bytes, so a run of 9000 adds only 4096 here.
            // The loop goes by out.size(), so the total still comes out right.
            out += table.left(n);
        }
    }
    return out;
}

QByteArray textLike(std::mt19937_64 &random, qsizetype size)
{
    static const char *words[] = {"quest",  "map",   "route", "npc",    "gather", "ore",   "wood",
                                  "north",  "south", "bank",  "potion", "level",  "skill", "inventory",
                                  "return", "true",  "false", "{",      "}",      "\n"};
    QByteArray out;
    // The loop can overshoot by 9 bytes at most, when the longest word (9 letters) and its space
    // are added at size - 1. The spare 16 bytes hold that without another allocation.
    out.reserve(size + 16);
    while (out.size() < size) {
        // The 20 must equal the number of entries in `words`: a larger number would read past the
        // array, a smaller one would leave words unused.
        out += words[random() % 20];
        out += ' ';
    }
    out.truncate(size);
    return out;
}

struct Release {
    QString folder;
    QString archive;
    // The sum of the files' contents without manifest.json. The MB/s figures of extraction and
    // verification are worked out from it.
    qint64 bytes = 0;
    // Counts manifest.json too, unlike `bytes`.
    int files = 0;
    QStringList sumLists; // the checksum list in eighths, for 8 sha256sum processes
};

bool run(const QString &program, const QStringList &args, const QString &cwd = QString())
{
    // Blocks until the program ends, however long it takes, and gives true only for a normal exit
    // with status 0. A program that cannot be started gives false as well. Its standard output is
    // dropped, while its errors still reach the console.
    QProcess p;
    if (!cwd.isEmpty())
        p.setWorkingDirectory(cwd);
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.setStandardOutputFile(QProcess::nullDevice());
    p.start(program, args);
    return p.waitForFinished(-1) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// The checksum list split into `parts` lists of about equal bytes, for as
// many sha256sum processes as the verification has threads.
QStringList splitSums(const QString &work, const Json &list, int parts)
{
    std::vector<QByteArray> text(static_cast<size_t>(parts));
    std::vector<qint64> bytes(size_t(parts), 0);
    // Pointers into `list`, so that sorting moves no Json objects. They hold because the list is
    // not changed while this runs.
    std::vector<const Json *> bySize;
    for (const Json &entry : list)
        bySize.push_back(&entry);
    // Largest first, because the loop below gives each file to the part with the fewest bytes so
    // far, and small files placed last even out the sums. Sizes 9, 7, 5 and 4 in two parts go 9 |
    // 7, then 9 | 12, then 13 | 12.
    std::sort(bySize.begin(), bySize.end(),
              [](const Json *a, const Json *b) { return (*a)["size"].get<qint64>() > (*b)["size"].get<qint64>(); });
    for (const Json *entry : bySize) {
        const size_t least = size_t(std::min_element(bytes.begin(), bytes.end()) - bytes.begin());
        bytes[least] += (*entry)["size"].get<qint64>();
        // The line form that sha256sum -c reads: digest, two spaces, path. The paths are relative
        // to the release folder, so the check has to run with an extracted copy as its working
        // directory.
        text[least] += QByteArray::fromStdString((*entry)["sha256"].get<std::string>()) + "  "
            + QByteArray::fromStdString((*entry)["path"].get<std::string>()) + "\n";
    }
    QStringList files;
    for (int i = 0; i < parts; ++i) {
        QFile f(work + QStringLiteral("/SHA256SUMS.%1").arg(i));
        f.open(QIODevice::WriteOnly);
        f.write(text[size_t(i)]);
        files << f.fileName();
    }
    return files;
}

// Runs every list's sha256sum -c at once and waits for all.
bool runAll(const QString &program, const QStringList &lists, const QString &cwd)
{
    // Held by pointer because a QProcess can be neither copied nor moved into a vector.
    std::vector<std::unique_ptr<QProcess>> processes;
    for (const QString &list : lists) {
        auto p = std::make_unique<QProcess>();
        p->setWorkingDirectory(cwd);
        p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p->setStandardOutputFile(QProcess::nullDevice());
        // start() does not wait for the program to end, so the processes run side by side. Waiting
        // inside this loop would run them one after another.
        p->start(program, {QStringLiteral("-c"), QStringLiteral("--quiet"), list});
        processes.push_back(std::move(p));
    }
    bool ok = true;
    // `ok` stands last in the condition so that each process is waited for even after an earlier
    // one failed. With `ok` first, the remaining waits would be skipped.
    for (auto &p : processes)
        ok = p->waitForFinished(-1) && p->exitStatus() == QProcess::NormalExit && p->exitCode() == 0 && ok;
    return ok;
}

// Holds this thread, the threads it starts and the processes it runs to the
// first CPU it may run on; restores the mask it had when it ends.
class OneCpu {
public:
    OneCpu()
    {
        // Process id 0 means the calling thread, so the object has to be made and destroyed on the
        // same thread. Threads and child processes started meanwhile inherit the mask.
        m_ok = sched_getaffinity(0, sizeof m_saved, &m_saved) == 0;
        cpu_set_t one;
        CPU_ZERO(&one);
        // Takes the lowest CPU of the saved mask, not CPU 0, which this process may be barred
        // from: with CPUs 2 and 3 allowed it picks 2.
        for (int c = 0; c < CPU_SETSIZE && m_ok; ++c)
            if (CPU_ISSET(c, &m_saved)) {
                CPU_SET(c, &one);
                break;
            }
        // True only when the mask was both saved and narrowed. The destructor relies on this and
        // restores nothing otherwise.
        m_ok = m_ok && sched_setaffinity(0, sizeof one, &one) == 0;
    }
    ~OneCpu()
    {
        if (m_ok)
            sched_setaffinity(0, sizeof m_saved, &m_saved);
    }
    bool ok() const { return m_ok; }

private:
    cpu_set_t m_saved{};
    bool m_ok = false;
};

Release makeRelease(const QString &work)
{
    Release r;
    r.folder = work + "/release";
    // A fixed seed, so that each run of the benchmark generates the same file contents and its
    // figures can be compared with earlier ones.
    std::mt19937_64 random(2026);
    // Sorted by path, which also gives the manifest and the checksum list their order.
    QMap<QString, QByteArray> files;
    files.insert("bot.exe", binaryLike(random, 24 * 1024 * 1024));
    for (int i = 0; i < 40; ++i)
        files.insert(QStringLiteral("lib/module%1.dll").arg(i, 2, 10, QLatin1Char('0')),
                     binaryLike(random, 1024 * 1024 + qsizetype(random() % (2 * 1024 * 1024))));
    // Stops at 1998 files, which leaves room for version.txt and manifest.json to make 2000.
    for (int i = 0; files.size() < 1998; ++i) {
        // 12 and 5 share no factor, so the files spread over all 60 folders. For i = 7 the file is
        // data/set7/part2/route7.json.
        const QString dir = QStringLiteral("data/set%1/part%2").arg(i % 12).arg(i % 5);
        if (i % 3 == 0)
            files.insert(dir + QStringLiteral("/asset%1.bin").arg(i),
                         binaryLike(random, 20000 + qsizetype(random() % 110000)));
        else
            files.insert(dir + QStringLiteral("/route%1.json").arg(i),
                         textLike(random, 2000 + qsizetype(random() % 60000)));
    }
    // Added before the list is built, so that version.txt gets its size and digest in the manifest
    // like the other files.
    files.insert("version.txt", kVersion.toUtf8());
    Json list = Json::array();
    for (auto it = files.cbegin(); it != files.cend(); ++it) {
        const QString path = r.folder + "/" + it.key();
        QDir().mkpath(QFileInfo(path).path());
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(it.value());
        r.bytes += it.value().size();
        list.push_back(
            Json{{"path", it.key().toStdString()},
                 {"size", it.value().size()},
                 {"sha256", QCryptographicHash::hash(it.value(), QCryptographicHash::Sha256).toHex().toStdString()}});
    }
    // Written after the loop because it holds the digests of the other files. It has no entry for
    // itself, since it could not contain its own digest.
    QFile manifest(r.folder + "/manifest.json");
    manifest.open(QIODevice::WriteOnly);
    manifest.write(
        dumpJson(Json{{"format", 1}, {"product", "bot"}, {"version", kVersion.toStdString()}, {"files", list}}));
    // Closing flushes the file, which is needed before zip reads it from another process.
    manifest.close();
    r.files = int(files.size()) + 1;
    // Eight lists, to match the up to 8 threads of the verification they are compared with.
    r.sumLists = splitSums(work, list, 8);

    // The checksum list for sha256sum -c, as a release would carry it.
    QFile sums(work + "/SHA256SUMS");
    sums.open(QIODevice::WriteOnly);
    for (const auto &entry : list)
        sums.write(QByteArray::fromStdString(entry["sha256"].get<std::string>()) + "  "
                   + QByteArray::fromStdString(entry["path"].get<std::string>()) + "\n");
    sums.close();

    // The archive and the checksum lists lie beside the release folder, not in it, so zip does not
    // pack them.
    r.archive = work + "/release.zip";
    // Run from inside the folder, so the entry names start at the release's root and fit the
    // manifest's paths. A failure ends the benchmark, as the later steps need the archive.
    if (!run(QStandardPaths::findExecutable("zip"), {"-q", "-r", "-X", r.archive, "."}, r.folder))
        qFatal("zip failed");
    return r;
}

// Best wall-clock time of `runs` runs, in milliseconds; `prepare` runs before
// each and is not timed.
double best(int runs, const std::function<void()> &body, const std::function<void()> &prepare = {})
{
    // Larger than any real time, so the first run replaces it. `runs` must be at least 1, which
    // main sees to.
    double fastest = 1e300;
    for (int i = 0; i < runs; ++i) {
        // An empty std::function tests as false, so leaving `prepare` out skips this step.
        if (prepare)
            prepare();
        QElapsedTimer t;
        t.start();
        body();
        fastest = std::min(fastest, t.nsecsElapsed() / 1e6);
    }
    return fastest;
}

// The longest gap between ticks of a 10 ms timer while the task runs.
double longestStall(QCoro::Task<> task)
{
    bool done = false;
    std::exception_ptr error;
    // The coroutine works on this function's locals by reference. That holds because the function
    // does not return before `done` is set, and the lambda itself lives as long.
    auto runner = [&]() -> QCoro::Task<> {
        try {
            co_await std::move(task);
        } catch (...) {
            // Kept and rethrown to the caller after the loop, so that a failing task also sets
            // `done` and the loop ends.
            error = std::current_exception();
        }
        done = true;
    };
    QElapsedTimer clock;
    clock.start();
    qint64 last = clock.elapsed();
    qint64 worst = 0;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&] {
        const qint64 now = clock.elapsed();
        worst = std::max(worst, now - last);
        last = now;
    });
    // The clock and the timer start before the task, because a QCoro task runs at once up to its
    // first suspension. Work done there delays the first tick and so counts as a gap.
    tick.start(10);
    auto t = runner();
    // The wait sleeps until an event arrives. The ticks keep it returning, so `done` is looked at
    // again even when the task itself posts nothing.
    while (!done)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    // Counts the stretch after the last tick too: with that tick at 120 ms and the end at 190 ms,
    // the 70 ms gap would otherwise go unseen.
    worst = std::max(worst, clock.elapsed() - last);
    if (error)
        std::rethrow_exception(error);
    return double(worst);
}

void line(const char *what, double ms, double bytes)
{
    // Bytes per ms are thousands of bytes per second, so dividing by 1000 gives MB/s: 200,000,000
    // bytes in 500 ms print as 400.0.
    std::printf("  %-44s %9.1f ms  %8.1f MB/s\n", what, ms, bytes / ms / 1000.0);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    int runs = 3;
    // The flag counts only with a value after it. Text that is no number reads as 0, which max()
    // turns into one run.
    if (const qsizetype i = args.indexOf("--runs"); i > 0 && i + 1 < args.size())
        runs = std::max(1, args[i + 1].toInt());
    QTemporaryDir dir;
    dir.setAutoRemove(!args.contains("--keep"));
    const QString work = dir.path();
    const QString openssl = QStandardPaths::findExecutable("openssl");
    const QString sha256sum = QStandardPaths::findExecutable("sha256sum");
    const QString unzip = QStandardPaths::findExecutable("unzip");
    const QString python = QStandardPaths::findExecutable("python3");
    for (const QString &tool : {openssl, sha256sum, unzip, python, QStandardPaths::findExecutable("zip")})
        if (tool.isEmpty())
            qFatal("needs openssl, sha256sum, zip, unzip and python3");

    std::printf("generating the release in %s ...\n", qPrintable(work));
    std::fflush(stdout);
    const Release r = makeRelease(work);
    const double archiveBytes = double(QFileInfo(r.archive).size());
    std::printf("release: %d files, %.1f MB; archive %.1f MB; best of %d runs, page cache warm\n\n", r.files,
                r.bytes / 1e6, archiveBytes / 1e6, runs);

    std::printf("hashing the archive\n");
    const double ourHash = best(runs, [&] { (void)_sha256File(P(r.archive)); });
    const double opensslHash = best(runs, [&] { run(openssl, {"dgst", "-sha256", r.archive}); });
    const double sumHash = best(runs, [&] { run(sha256sum, {r.archive}); });
    line("_sha256File", ourHash, archiveBytes);
    line("openssl dgst -sha256", opensslHash, archiveBytes);
    line("sha256sum", sumHash, archiveBytes);

    std::printf("extraction\n");
    const QString ours = work + "/ours";
    const QString byUnzip = work + "/unzip";
    const QString byPython = work + "/python";
    // Makes the untimed step that empties a target folder before each extraction, so no run
    // overwrites the files of the one before. Nothing is cleared after the last run, and the
    // verification below works on those folders.
    const auto clear = [](const QString &path) { return [path] { QDir(path).removeRecursively(); }; };
    const double ourExtract = best(
        runs, [&] { extractZip(P(r.archive), P(ours)); }, clear(ours));
    const double unzipExtract = best(
        runs,
        [&] {
        run(unzip, {"-q", "-o", r.archive, "-d", byUnzip});
        },
        clear(byUnzip));
    const double pythonExtract = best(
        runs,
        [&] {
        run(python, {"-m", "zipfile", "-e", r.archive, byPython});
        },
        clear(byPython));
    line("extractZip", ourExtract, r.bytes);
    line("unzip -q", unzipExtract, r.bytes);
    line("python3 -m zipfile -e", pythonExtract, r.bytes);

    std::printf("verification of the extracted folder, on one core (all held to one CPU)\n");
    double ourVerifyOne = 0, sumVerifyOne = 0;
    {
        // The block bounds the hold to one CPU. Its end restores the mask before the 8-core
        // figures are taken, which would otherwise still share a single CPU.
        const OneCpu one;
        if (!one.ok())
            qFatal("could not hold the benchmark to one CPU");
        ourVerifyOne = best(runs, [&] { verifyBotFolderNow(P(ours), kVersion); });
        // Checks the copy made by unzip, while our verification reads the one made by extractZip,
        // so each chain is measured on its own output.
        sumVerifyOne = best(runs, [&] { run(sha256sum, {"-c", "--quiet", work + "/SHA256SUMS"}, byUnzip); });
    }
    line("verifyBotFolder", ourVerifyOne, r.bytes);
    line("sha256sum -c", sumVerifyOne, r.bytes);
    std::printf("verification of the extracted folder, on 8 cores\n");
    const double ourVerify = best(runs, [&] { verifyBotFolderNow(P(ours), kVersion); });
    const double sumVerify = best(runs, [&] { runAll(sha256sum, r.sumLists, byUnzip); });
    line("verifyBotFolder (up to 8 threads)", ourVerify, r.bytes);
    line("8 x sha256sum -c, an eighth each", sumVerify, r.bytes);

    std::printf("\nratios (targets: hashing <= 1.1x openssl; extraction + verification on one core <= 1.0x unzip + "
                "sha256sum -c; verification on 8 cores <= 1.0x 8 x sha256sum -c)\n");
    std::printf("  hashing / openssl                                       %6.2fx\n", ourHash / opensslHash);
    // The best times are added within each chain before dividing, so a slower extraction can be
    // made up for by a faster verification, and the reverse.
    std::printf("  (extractZip + verify, one core) / (unzip + sha256sum -c) %6.2fx\n",
                (ourExtract + ourVerifyOne) / (unzipExtract + sumVerifyOne));
    std::printf("  verify on 8 cores / 8 x sha256sum -c                    %6.2fx\n", ourVerify / sumVerify);

    std::printf("\nUI loop while the update runs (10 ms timer; target: no gap over 50 ms)\n");
    // Makes only the parent folder. With app/bot absent, cp -r creates it as the copy; had it
    // existed, the release would land one level deeper.
    QDir().mkpath(work + "/app");
    run(QStandardPaths::findExecutable("cp"), {"-r", r.folder, work + "/app/bot"});
    BotFolderUpdater updater(P(work + "/app/bot"));
    QElapsedTimer t;
    t.start();
    // prepare comes first: it is given the archive and the version, while swapIn takes neither.
    // Both stalls are measured on the same updater.
    const double prepareStall = longestStall(updater.prepare(P(r.archive), kVersion));
    const double prepareMs = t.elapsed();
    t.restart();
    const double swapStall = longestStall(updater.swapIn());
    const double swapMs = t.elapsed();
    std::printf("  prepare (extract + verify) %8.0f ms, longest gap %5.0f ms\n", prepareMs, prepareStall);
    std::printf("  swapIn (sync, swap, clean) %8.0f ms, longest gap %5.0f ms\n", swapMs, swapStall);

    bf::bench::Verdicts verdicts("update");
    // The verdict compares the unrounded ratio, though two decimals are printed: 1.104 shows as
    // 1.10x against at most 1.10x and is still OVER.
    verdicts.atMost(QStringLiteral("hashing, to openssl dgst"), ourHash / opensslHash, 1.1, "x", 2);
    verdicts.atMost(QStringLiteral("extraction and verification on one core, to unzip and sha256sum -c"),
                    (ourExtract + ourVerifyOne) / (unzipExtract + sumVerifyOne), 1.0, "x", 2);
    verdicts.atMost(QStringLiteral("verification on 8 cores, to 8 sha256sum -c processes"), ourVerify / sumVerify, 1.0,
                    "x", 2);
    // A 10 ms timer 50 ms apart at most: a gap of 50 ms passes, as "no gap over 50 ms" says.
    verdicts.atMost(QStringLiteral("longest UI loop gap while preparing"), prepareStall, 50, " ms");
    verdicts.atMost(QStringLiteral("longest UI loop gap while swapping in"), swapStall, 50, " ms");
    // 2 when at least one of the five verdicts is OVER, else 0.
    return verdicts.exitCode();
}
