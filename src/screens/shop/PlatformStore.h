#pragma once

// What the shop and the package offer both do around the platform's store, which sells for real money and leaves the
// delivery to the game server's mail.

#include "corv/IAP.h"

namespace PlatformStore {

// Whether the answer to a shop query lists the products. It does so also while a purchase waits to be restored.
bool HasListed(const corv::ResultAPI& result);

// A product picture's address without its scheme and host.
std::string PicturePath(std::string_view productImageUrl);
// Where the image host of the SDK's zone serves that path. The path is one segment of it, which names the cache file.
std::string PictureAddress(std::string_view path);

// Sends the player to the mailbox, runs `onNewMail`, and fetches the mail.
void AnnounceDelivery(const Action<>& onNewMail);
// Takes a package off offer, and its button off the hub. Any other product is passed over.
void ForgetPackage(std::string_view gamePid);

void ShowRefundPage();

} // namespace PlatformStore
