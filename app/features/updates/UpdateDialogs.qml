import QtQuick
import Quenvale

// The update flows' dialogs for the screen that holds this: each dialog a flow
// asks for is made here, answers its own request and closes only itself.
Item {
    id: host

    readonly property UpdateScreenModel model: screenModel
    // Set by the root screen: the start-up update flow runs through these dialogs.
    property bool runsStartupFlow: false
    // The progress dialogs open now, by request number.
    property var progressDialogs: ({})

    UpdateScreenModel {
        id: screenModel

        onLauncherDialogRequested: (dialog, content) => host.open(launcherDialog, dialog, { content: content })
        onFailedDialogRequested: (dialog, content) => host.open(failedDialog, dialog, { content: content })
        onNewsDialogRequested: (dialog, post) => host.open(newsDialog, dialog, { post: post })
        onProgressOpened: dialog => {
            const popup = progressDialog.createObject(host);
            host.progressDialogs[dialog] = popup;
            popup.closed.connect(() => popup.destroy());
            popup.open();
        }
        onProgressChanged: (dialog, progress) => {
            const popup = host.progressDialogs[dialog];
            if (popup)
                popup.progress = progress;
        }
        onProgressClosed: dialog => {
            const popup = host.progressDialogs[dialog];
            delete host.progressDialogs[dialog];
            if (popup)
                popup.close();
        }
    }

    Component.onCompleted: {
        if (host.runsStartupFlow)
            screenModel.runStartupFlow();
    }

    function open(component, dialog, properties) {
        const popup = component.createObject(host, properties);
        popup.finished.connect(result => {
            screenModel.answer(dialog, result === null || result === undefined ? -1 : result);
            popup.destroy();
        });
        popup.open();
    }

    Component {
        id: launcherDialog
        LauncherUpdateDialog {}
    }
    Component {
        id: failedDialog
        LauncherUpdateFailedDialog {}
    }
    Component {
        id: newsDialog
        StartupNewsDialog {}
    }
    Component {
        id: progressDialog
        UpdateProgressDialog {}
    }
}
