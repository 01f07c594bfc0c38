#pragma once

#include <QQmlEngine>
#include <QQuickView>
#include <QSize>
#include <QString>
#include <QTest>
#include <QUrl>

#include <memory>

namespace bf::test {

// A view of a screen's test harness (a QML file under the source tree) in the
// theme mode `mode`, shown and exposed; null, with the loading error as a
// failure, when the file does not load. `network` serves the view's remote
// images when given.
inline std::unique_ptr<QQuickView> showHarness(const QString &sourcePath, const QString &mode, QSize size,
                                               QQmlNetworkAccessManagerFactory *network = nullptr)
{
    auto view = std::make_unique<QQuickView>();
    view->engine()->addImportPath(QStringLiteral("qrc:/qt/qml"));
    if (network)
        view->engine()->setNetworkAccessManagerFactory(network);
    view->setResizeMode(QQuickView::SizeRootObjectToView);
    view->setInitialProperties({{QStringLiteral("mode"), mode}});
    view->resize(size);
    view->setSource(QUrl::fromLocalFile(qEnvironmentVariable("BF_SOURCE_DIR") + QLatin1Char('/') + sourcePath));
    if (view->status() != QQuickView::Ready) {
        QTest::qFail(qPrintable(view->errors().value(0).toString()), __FILE__, __LINE__);
        return nullptr;
    }
    view->show();
    if (!QTest::qWaitForWindowExposed(view.get(), bf::test::kPatienceMs))
        return nullptr;
    return view;
}

} // namespace bf::test
