#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// Opens a page of the maker's site for a view: SitePageOpener { id: site } ...
// site.open(SitePageOpener.Register). A page that does not open shows the
// snack bar "Couldn't open the website", unless the view went away meanwhile.
class SitePageOpener : public QObject {
    Q_OBJECT
    QML_ELEMENT
public:
    enum Page { Home, Register, ForgotPassword, Download, Install };
    Q_ENUM(Page)

    using QObject::QObject;

    Q_INVOKABLE void open(int page, const QString &fragment = QString());
};
