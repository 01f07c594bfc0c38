#include "app_paths.h"

#include "build_config.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace bf {

QString dataDir()
{
    // The host names the application after its own company and product; the
    // build constants stand in when the application runs without a host.
    QString company = QCoreApplication::organizationName();
    QString product = QCoreApplication::applicationName();
    if (company.isEmpty())
        company = QString::fromUtf8(build::kCompanyName);
    if (product.isEmpty())
        product = QString::fromUtf8(build::kProductName);
#ifdef Q_OS_WIN
    const QString base = QDir::fromNativeSeparators(qEnvironmentVariable("APPDATA"));
#else
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
#endif
    const QString path = base + QLatin1Char('/') + company + QLatin1Char('/') + product;
    QDir().mkpath(path);
    return path;
}

} // namespace bf
