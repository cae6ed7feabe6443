/*
 * Turns the server's mail into entries of the PostManager, and claimed mail into inventory items.
 * Each request stores its callback, sends a command and finishes in the matching success handler,
 * which updates the managers before it calls back, so a screen can redraw from them at once.
 */
#include "gamestate/post/PostController.h"

#include "engine/core/Capped.h"
#include "engine/core/Time.h"
#include "gamestate/common/Lookup.h"
#include "gamestate/inventory/InventoryManager.h"
#include "serverlink/NetTask.h"

void PostController::SetPost(int productID, std::int64_t uid, std::int64_t timeStamp, int count, int messageType) const
{
    // The server sends the seconds left, while the mail keeps a point on the real-time clock: 3600
    // seconds received at 1000.7 become 4600, as the cast drops the fraction.
    const std::int64_t deadline = CappedSum(timeStamp, static_cast<std::int64_t>(Time::Real()));
    if (const auto* item = MV::Table::ItemTableLoader::Instance().GetInfo(productID))
        PostManager::Instance().SetPostItem(PostData(*item, uid, deadline, count, messageType));
}

void PostController::SetPosts(std::span<const PostNetData> mails) const
{
    for (const PostNetData& mail : mails)
        SetPost(mail.item_id, mail.uid, mail.remaining_timestamp, mail.item_count, mail.message_type);
}

int PostController::GetPostCount() const
{
    return static_cast<int>(PostManager::Instance().GetPostDic().size());
}

std::vector<PostUIData> PostController::GetPostUIDic() const
{
    return DescribeAll<PostUIData>(PostManager::Instance().GetPostDic());
}

void PostController::ReceivePost(const PostUIData& data, Action<> callback)
{
    // Stored before the command goes out, since the success handler calls it. A second call on the
    // same controller replaces it.
    OnPostChange = std::move(callback);
    TransferredPostItemReqPacket request;
    request.requestData = {.uid = data.Uid, .itemId = data.ItemIdNum};
    SendCommand(*this, request, &PostController::OnReceiveSuccess);
}

void PostController::OnReceiveSuccess(const TransferredPostItemResPacket& answer)
{
    const TransferredPostItem& item = answer.returnData.transferredPostItem;
    InventoryManager::Instance().Add(item.item_id, item.item_count, item.item_uid);
    // Two uids are in play: the inventory takes that of the item, and this one names the mail to
    // drop.
    PostManager::Instance().RemovePost(answer.returnData.transferredPostItemUid);
    OnPostChange();
}

void PostController::ReceiveAllPost(Action<> callback)
{
    OnAllPostChange = std::move(callback);
    SendCommand(*this, TransferAllPostItemReqPacket(), &PostController::OnReceiveAllSuccess);
}

void PostController::OnReceiveAllSuccess(const TransferAllPostItemResPacket& answer)
{
    for (const AddedAssetDataGroup& item : answer.returnData.addedAssetDataGroup)
        InventoryManager::Instance().Add(item.item_id, item.item_count, item.item_uid);
    PostManager::Instance().RemoveAllPost();
    OnAllPostChange();
}

void PostController::RefreshPost(Action<> callback)
{
    OnRefreshChange = std::move(callback);
    RefreshPostTask();
}

void PostController::RefreshPostTask() const
{
    SendCommand(*this, RefreshPostReqPacket(), &PostController::OnRefreshSuccess);
}

void PostController::OnRefreshSuccess(const RefreshPostResPacket& answer)
{
    // A mail that is already held is replaced by its uid, so receiving it again does not list it
    // twice.
    SetPosts(answer.returnData.newPostItemGroup);
    OnRefreshChange();
}
