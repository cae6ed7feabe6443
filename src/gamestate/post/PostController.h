#pragma once

#include "engine/core/Action.h"
#include "gamestate/post/PostManager.h"
#include "serverlink/packets/PostPackets.h"

#include <span>

// Fetches new mail and moves what it carries into the inventory. A screen keeps one or makes it on the spot.
class PostController {
public:
    // Adds a mail that expires `timeStamp` seconds from now, unless the item table lacks its item.
    void SetPost(int productID, std::int64_t uid, std::int64_t timeStamp, int count, int messageType) const;
    void SetPosts(std::span<const PostNetData> mails) const;

    int GetPostCount() const;
    // In the order of arrival.
    std::vector<PostUIData> GetPostUIDic() const;

    void ReceivePost(const PostUIData& data, Action<> callback);
    void ReceiveAllPost(Action<> callback);
    // Asks for the mail that has come since the login or the last refresh.
    void RefreshPost(Action<> callback);
    // The same, calling back whoever asked this controller for the last refresh.
    void RefreshPostTask() const;

private:
    void OnReceiveSuccess(const TransferredPostItemResPacket& answer);
    void OnReceiveAllSuccess(const TransferAllPostItemResPacket& answer);
    void OnRefreshSuccess(const RefreshPostResPacket& answer);

    Action<> OnPostChange;
    Action<> OnAllPostChange;
    Action<> OnRefreshChange;
};
