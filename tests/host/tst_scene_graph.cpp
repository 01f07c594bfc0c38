// Which scene graph the launcher's window draws through: the raster one where
// the display can only rasterise OpenGL in software, else Qt's own choice, and
// always what the user asked for.
#include "linux/scene_graph_linux.h"
#include "scene_graph.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTest>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <vector>

namespace {
bool onX11() { return QGuiApplication::platformName() == QLatin1String("xcb"); }
bool raster() { return QQuickWindow::sceneGraphBackend() == QLatin1String("software"); }

// The client end of a connection of the given family, as an X client holds
// it; -1 where this machine has no such loopback. Every descriptor it opens is
// closed with the test.
struct Sockets {
    std::vector<int> open;
    ~Sockets()
    {
        for (int fd : open)
            ::close(fd);
    }
    // Hands the descriptor back, so a call can be wrapped and its result checked at once. A failed
    // call's -1 passes through unrecorded, and the destructor closes only real descriptors.
    int keep(int fd)
    {
        if (fd >= 0)
            open.push_back(fd);
        return fd;
    }
    int connected(int family)
    {
        // A socket pair is connected from the start and needs no path in the file system. The far
        // end is kept open too, so the connection stands while it is examined.
        if (family == AF_UNIX) {
            int pair[2];
            if (::socketpair(AF_UNIX, SOCK_STREAM, 0, pair) != 0)
                return -1;
            keep(pair[1]);
            return keep(pair[0]);
        }
        // All zero, so the port stays 0 and bind() picks a free one.
        sockaddr_storage address{};
        socklen_t length = 0;
        if (family == AF_INET) {
            auto *in = reinterpret_cast<sockaddr_in *>(&address);
            in->sin_family = AF_INET;
            in->sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            length = sizeof *in;
        } else {
            auto *in6 = reinterpret_cast<sockaddr_in6 *>(&address);
            in6->sin6_family = AF_INET6;
            in6->sin6_addr = in6addr_loopback;
            length = sizeof *in6;
        }
        const int server = keep(::socket(family, SOCK_STREAM, 0));
        // getsockname() must come after bind(): it writes the port that was picked into `address`,
        // which the client then connects to.
        if (server < 0 || ::bind(server, reinterpret_cast<sockaddr *>(&address), length) != 0
            || ::listen(server, 1) != 0 || ::getsockname(server, reinterpret_cast<sockaddr *>(&address), &length) != 0)
            return -1;
        const int client = keep(::socket(family, SOCK_STREAM, 0));
        // Nobody calls accept(): the kernel completes the connection into the listening socket's
        // queue, so connect() succeeds within this one thread.
        if (client < 0 || ::connect(client, reinterpret_cast<sockaddr *>(&address), length) != 0)
            return -1;
        return client;
    }
};
} // namespace

class TestSceneGraph : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Runs before every data row. A "software" left by the row before would let a row that expects
    // raster pass without a choice being made.
    void init()
    {
        QQuickWindow::setSceneGraphBackend(QString());
        QVERIFY(!raster());
    }

    void followsTheDisplayAndWhatWasAsked_data()
    {
        QTest::addColumn<QByteArray>("variable");
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<bool>("raster"); // under Xvfb, which has no direct rendering
        // Expected under any platform plug-in but xcb, where only what the environment asks for
        // can lead to raster.
        QTest::addColumn<bool>("rasterOffscreen");
        QTest::newRow("nothing asked") << QByteArray() << QByteArray() << true << false;
        QTest::newRow("Mesa told to rasterise")
            << QByteArrayLiteral("LIBGL_ALWAYS_SOFTWARE") << QByteArrayLiteral("1") << true << true;
        QTest::newRow("Mesa told not to")
            << QByteArrayLiteral("LIBGL_ALWAYS_SOFTWARE") << QByteArrayLiteral("0") << true << false;
        // Mesa's own reading of a boolean variable, not a number's.
        for (const char *yes : {"true", "TRUE", "yes", "Yes", "y"})
            QTest::addRow("Mesa told to rasterise: %s", yes)
                << QByteArrayLiteral("LIBGL_ALWAYS_SOFTWARE") << QByteArray(yes) << true << true;
        // Under Xvfb these rows still expect raster, because the display alone is reason enough
        // there. Offscreen they expect the same as with nothing set, even for the empty value,
        // which is set but orders nothing.
        for (const char *no : {"false", "no", "n", "2", "-1", "", " 1", "on", "t"})
            QTest::addRow("not an order Mesa is sure to obey: '%s'", no)
                << QByteArrayLiteral("LIBGL_ALWAYS_SOFTWARE") << QByteArray(no) << true << false;
        // An explicit choice wins even under Xvfb, so this row and the next expect no raster in
        // either column.
        QTest::newRow("a Qt Quick backend asked for")
            << QByteArrayLiteral("QT_QUICK_BACKEND") << QByteArrayLiteral("rhi") << false << false;
        QTest::newRow("a graphics API asked for")
            << QByteArrayLiteral("QSG_RHI_BACKEND") << QByteArrayLiteral("opengl") << false << false;
    }
    void followsTheDisplayAndWhatWasAsked()
    {
        QFETCH(QByteArray, variable);
        QFETCH(QByteArray, value);
        QFETCH(bool, raster);
        QFETCH(bool, rasterOffscreen);
        if (!variable.isEmpty())
            qputenv(variable.constData(), value);
        bf::hostos::chooseSceneGraph();
        // The `::` is needed because the fetched `raster` hides the function. The result is taken
        // before the variable is removed and compared after, since a failing QCOMPARE returns and
        // would leave the variable set for later rows.
        const bool chosen = ::raster();
        if (!variable.isEmpty())
            qunsetenv(variable.constData());
        QCOMPARE(chosen, onX11() ? raster : rasterOffscreen);
    }

    void aDisplayAcrossANetworkIsSoftware_data()
    {
        QTest::addColumn<int>("family");
        // The address family decides, not the address: the TCP rows connect to loopback and must
        // still count as remote, as a display forwarded by ssh is reached in just that way.
        QTest::addColumn<bool>("remote");
        QTest::newRow("local socket (\":0\")") << int(AF_UNIX) << false;
        QTest::newRow("TCP (\"host:0\", ssh -X's \"localhost:10\")") << int(AF_INET) << true;
        QTest::newRow("TCP over IPv6") << int(AF_INET6) << true;
        QTest::newRow("no descriptor") << -1 << false;
    }
    void aDisplayAcrossANetworkIsSoftware()
    {
        QFETCH(int, family);
        QFETCH(bool, remote);
        Sockets sockets;
        const int fd = family < 0 ? -1 : sockets.connected(family);
        // Skips only where a connection was wanted and could not be made; the "no descriptor" row
        // has to go on with its -1.
        if (family >= 0 && fd < 0)
            QSKIP("no such loopback here");
        QCOMPARE(bf::hostos::socketIsRemote(fd), remote);
    }

    void aDescriptorThatIsNoSocketIsLocal()
    {
        // A pipe end is a valid descriptor on which socket calls fail, and that failure must be
        // answered with "not remote".
        int pipe[2];
        QCOMPARE(::pipe(pipe), 0);
        const bool remote = bf::hostos::socketIsRemote(pipe[0]);
        ::close(pipe[0]);
        ::close(pipe[1]);
        QVERIFY(!remote);
    }

    // Last: once a window exists the choice is made for the process.
    void theWindowDrawsThroughTheChoice()
    {
        if (!onX11())
            QSKIP("needs an X server");
        bf::hostos::chooseSceneGraph();
        QQuickWindow window;
        window.resize(64, 64);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window, bf::test::kPatienceMs));
        QTRY_VERIFY(window.rendererInterface() != nullptr);
        // raster() tells only which backend was asked for; this is the one that the window really
        // draws with.
        QCOMPARE(window.rendererInterface()->graphicsApi(), QSGRendererInterface::Software);
    }
};

// Platform name and window need a GUI application, which this main function creates.
QTEST_MAIN(TestSceneGraph)
#include "tst_scene_graph.moc"
