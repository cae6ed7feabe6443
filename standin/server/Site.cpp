/*
 * Routes each request to the game's gateway, the hub, the pictures or the content files. Answer
 * first tries to open the request as a sealed command, so that the fault hook can be told which
 * command it is, and then lets the hook's verdict decide whether the work is done at all. What is
 * no command goes to AnswerPath, which picks by the path's prefix. The gateway and the hub work on
 * the same realm, so a purchase made through the hub reaches the player whom the game loads.
 */
#include "standin/server/Site.h"

#include "engine/assets/Package.h"
#include "engine/platform/Files.h"
#include "standin/server/rules/PlayerDescription.h"

#include <algorithm>

namespace standin {
namespace {

constexpr std::string_view ManifestName = "version";

std::string MustRead(const std::filesystem::path& file)
{
    std::optional<std::string> bytes = Files::Read(file);
    if (!bytes)
        throw FileError("cannot read " + file.string());
    return std::move(*bytes);
}

WebReply Found(std::optional<std::string> body, const char* contentType)
{
    if (!body)
        return {.status = 404, .body = "not found"};
    return {.body = std::move(*body), .contentType = contentType};
}

// Cuts the prefix off in place, and leaves the text untouched when it does not match, so that
// callers can try one prefix after another.
bool TakePrefix(std::string_view& text, std::string_view prefix)
{
    if (!text.starts_with(prefix))
        return false;
    text.remove_prefix(prefix.size());
    return true;
}

} // namespace

// Members are built in the order of their declaration, which matters here: the key goes into the
// realm's tables and the gateway, and the realm into the gateway and the hub. The tables come from
// the resource folder even when other content is published.
Site::Site(const ServerOptions& options, const ClientSettings& settings, std::shared_ptr<const Clock> clock)
    : contentFolder(options.publishedContent.empty() ? Files::ResourceFolder() / "content" : options.publishedContent),
      pictures(Package::Open(Files::ResourceFolder() / "hosted.zip")),
      key(MustRead(settings.certificate), settings.salt),
      realm(options.dataFolder / "server.db", GameTables(Files::ResourceFolder() / "content", key), std::move(clock),
            options.seed.value_or(std::random_device()())),
      gateway(realm, key, options.dev,
              [this, url = settings.hub + "/content"] {
                  // Reads the manifest on each call, so a changed version is announced without a
                  // restart.
                  return GetCdnInfoResData{url, Manifest()["Version"].Dump()};
              }),
      hub(realm, settings.imageHostLive)
{
    if (!pictures)
        throw FileError("cannot read hosted.zip in " + Files::ResourceFolder().string());
}

Site::~Site() = default;

WebReply Site::Answer(const WebRequest& request, const FaultHook& faultFor)
{
    // Accepts addresses joined with one slash too many: "//gateway.php" becomes "/gateway.php".
    const std::string path = ReplaceAll(request.path, "//", "/");
    const bool isCommand = request.hasBody && path == "/gateway.php";
    const std::optional<Command> command = isCommand ? gateway.Open(request.body) : std::nullopt;
    const RequestPacket envelope = command ? command->envelope : RequestPacket{};

    // Asked for plain requests too, with the default envelope. LoseRequest and Refuse return
    // before gateway.Answer, so the command is not carried out; with LoseAnswer, which the caller
    // handles, it has been.
    const Fault fault = faultFor({path, envelope.apiName, envelope.seq, envelope.isRetry != 0});
    if (fault.kind == Fault::LoseRequest)
        return {.breakOff = true};
    if (fault.kind == Fault::Refuse)
        return command ? WebReply{.body = gateway.Refuse(*command, fault.code, "as the fault hook asked")}
                       : WebReply{.status = 503};

    if (command)
        return {.body = gateway.Answer(*command)};
    if (isCommand)
        return {.status = 400, .body = "that is not a sealed command"};
    return AnswerPath(path, request);
}

HubAccount Site::AddPlayer(const Json& description)
{
    const auto prepared = FromJson<PlayerDescription>(description, UnknownMembers::Refuse);
    // Commit is reached once the account, the player and the token are all made, so a description
    // that fails part of the way is not committed.
    Database::Transaction transaction(realm.Store());
    Accounts accounts(realm.Store());
    // An empty key makes a new device, so prepared players do not share one.
    const std::int64_t vid = accounts.AddGuest(accounts.Device({}));
    realm.WithPlayer(vid, [&](Turn& turn) { prepared.ApplyTo(turn); });
    HubAccount account = accounts.SignIn(vid);
    transaction.Commit();
    return account;
}

// For content, "/content/12/version" loses its prefix and then "12/", which leaves "version".
// Without a second slash, find gives npos, npos + 1 wraps to 0, and the whole rest is taken as the
// name. A hub path without a body falls through to the 404.
WebReply Site::AnswerPath(std::string_view path, const WebRequest& request)
{
    if (path == "/check.php")
        return {.body = "ok"};
    if (request.hasBody && TakePrefix(path, "/hub/"))
        return AnswerHub(path, request.body);
    if (TakePrefix(path, "/pictures/"))
        return Found(pictures->Read(path), "image/png");
    // What follows is the version, which is there to keep caches honest, and the file's name.
    if (TakePrefix(path, "/content/"))
        return ContentFile(path.substr(path.find('/') + 1));
    return Found(std::nullopt, "");
}

WebReply Site::AnswerHub(std::string_view call, const std::string& body)
{
    try {
        // An empty body counts as a null document, while malformed JSON ends as a 400 below. No
        // answer means that the hub does not know the call, which gives a 404.
        const std::optional<Json> answer = hub.Answer(call, body.empty() ? Json() : Json::Parse(body));
        return Found(answer ? std::optional(answer->Dump()) : std::nullopt, "application/json");
    } catch (const JsonError& error) {
        return {.status = 400, .body = error.what()};
    }
}

// Only what the manifest lists is served, so no request can name a path of its own.
WebReply Site::ContentFile(std::string_view name) const
{
    // A missing manifest throws, but a listed file that cannot be read is a 404.
    const Json manifest = Manifest();
    const bool listed = name == ManifestName || std::ranges::any_of(manifest["files"].AsArray(), [&](const Json& file) {
                            return file["name"].AsString() == name;
                        });
    return Found(listed ? Files::Read(contentFolder / name) : std::nullopt, "application/octet-stream");
}

Json Site::Manifest() const
{
    return Json::Parse(MustRead(contentFolder / ManifestName));
}

} // namespace standin
