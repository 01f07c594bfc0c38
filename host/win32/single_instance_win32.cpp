// Windows: the named mutex and the marked main window of the Win32 core.
#include "single_instance.h"

#include "host/win32/instance_guard.h"

#include <QPointer>
#include <QQuickWindow>

struct SingleInstance::Private {
    std::wstring executablePath;
    QPointer<QQuickWindow> window;
    HWND handle = nullptr;
};

SingleInstance::SingleInstance(const QString &, QObject *parent) : QObject(parent), d(std::make_unique<Private>())
{
    // The running image's own path, as the other instance's search reads it.
    d->executablePath = bf::win32::hostExecutablePath();
}

SingleInstance::~SingleInstance() = default; // the mutex stays open until the process ends

SingleInstance::Claim SingleInstance::claim()
{
    switch (bf::win32::guardSingleInstance(d->executablePath).result) {
    case bf::win32::GuardResult::HandedOver:
        return Claim::HandedOver;
    case bf::win32::GuardResult::Beside:
        return Claim::Beside;
    case bf::win32::GuardResult::First:
        break;
    }
    return Claim::First;
}

void SingleInstance::attachWindow(QQuickWindow *window)
{
    d->window = window;
    d->handle = reinterpret_cast<HWND>(window->winId()); // the native window, still hidden
    bf::win32::markInstanceWindow(d->handle, bf::win32::InstanceMark::Starting);
}

void SingleInstance::windowShown()
{
    if (d->handle)
        bf::win32::markInstanceWindow(d->handle, bf::win32::InstanceMark::Shown);
}

void SingleInstance::beginClose()
{
    if (d->handle)
        bf::win32::markInstanceWindow(d->handle, bf::win32::InstanceMark::Closing);
}
