// The release check and the artefact downloads, with the ways a transfer can
// go wrong (no length, slow, stalled, cut off).
#include "fake_backend.h"

#include <QCryptographicHash>
#include <QPointer>
#include <QTcpSocket>
#include <QTimer>

#include <memory>

namespace bf::fake {

std::optional<Json> FakeReleases::release(const QString &product) const
{
    auto it = m_releases.constFind(product);
    if (it == m_releases.constEnd())
        return std::nullopt;
    return *it;
}

const FakeArtifact *FakeReleases::artifact(const QString &name) const
{
    auto it = m_artifacts.constFind(name);
    return it == m_artifacts.constEnd() ? nullptr : &*it;
}

Json FakeReleases::offer(const QString &baseUrl, const QString &product, const QString &version, const QString &name,
                         FakeArtifact artifact)
{
    Json record{{"version", version.toStdString()},
                {"artifact_url", artifactUrl(baseUrl, name).toStdString()},
                {"sha256", QCryptographicHash::hash(artifact.bytes, QCryptographicHash::Sha256).toHex().toStdString()},
                {"size_bytes", artifact.bytes.size()}};
    setRelease(product, record);
    setArtifact(name, std::move(artifact));
    return record;
}

QString FakeReleases::artifactUrl(const QString &baseUrl, const QString &name)
{
    return baseUrl + QStringLiteral("/artifacts/") + name;
}

namespace {

QByteArray head(std::optional<qsizetype> length)
{
    QByteArray out = "HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\n";
    if (length)
        out += "Content-Length: " + QByteArray::number(*length) + "\r\n";
    return out + "Connection: close\r\n\r\n";
}

void sendSlowly(QTcpSocket *socket, const FakeArtifact &artifact)
{
    socket->write(head(artifact.bytes.size()));
    auto *timer = new QTimer(socket);
    auto offset = std::make_shared<qsizetype>(0);
    const QByteArray bytes = artifact.bytes;
    const qsizetype piece = std::max<qsizetype>(1, artifact.pieceSize);
    QObject::connect(timer, &QTimer::timeout, socket, [socket, timer, offset, bytes, piece] {
        if (socket->state() != QAbstractSocket::ConnectedState) {
            timer->stop();
            return;
        }
        socket->write(bytes.mid(*offset, piece));
        *offset += piece;
        if (*offset >= bytes.size()) {
            timer->stop();
            socket->disconnectFromHost();
        }
    });
    timer->start(artifact.pace);
}

} // namespace

void installReleaseRoutes(FakeBackend &backend)
{
    FakeReleases &releases = backend.releases();

    backend.addRoute("GET", QStringLiteral("/api/v1/updates/{product}"), [&releases](const FakeRequest &request) {
        const auto release = releases.release(request.params.value(QStringLiteral("product")));
        if (!release)
            return FakeResponse::json(200, Json{{"update_available", false}});
        Json body{{"update_available", true}};
        for (const auto &[key, value] : release->items())
            body[key] = value;
        return FakeResponse::json(200, body);
    });

    backend.addRoute("GET", QStringLiteral("/artifacts/{name}"), [&releases](const FakeRequest &request) {
        const FakeArtifact *found = releases.artifact(request.params.value(QStringLiteral("name")));
        if (!found)
            return FakeResponse::error(404, QStringLiteral("not_found"));
        FakeResponse response;
        response.contentType = "application/octet-stream";
        response.body = found->bytes;
        if (found->delivery == ArtifactDelivery::whole)
            return response;
        const FakeArtifact artifact = *found;
        response.stream = [artifact](QTcpSocket *socket) {
            const QByteArray half = artifact.bytes.left(artifact.bytes.size() / 2);
            switch (artifact.delivery) {
            case ArtifactDelivery::noLength:
                socket->write(head(std::nullopt) + artifact.bytes);
                socket->disconnectFromHost();
                break;
            case ArtifactDelivery::slow:
                sendSlowly(socket, artifact);
                break;
            case ArtifactDelivery::stallMidway:
                socket->write(head(artifact.bytes.size()) + half);
                break;
            case ArtifactDelivery::cutOff:
                socket->write(head(artifact.bytes.size()) + half);
                socket->disconnectFromHost();
                break;
            case ArtifactDelivery::whole:
                break;
            }
        };
        return response;
    });
}

} // namespace bf::fake
