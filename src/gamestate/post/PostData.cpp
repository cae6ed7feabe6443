/*
 * Builds a mail from its item's table row, and the mailbox's copy from that mail. Picture and name
 * are settled at creation, so showing a mail needs no further table lookup.
 */
#include "gamestate/post/PostData.h"

#include "gamestate/inventory/TypeCurrency.h"

namespace {

// The currencies have larger pictures for the mailbox.
std::string MailIcon(const MV::Table::ItemTableInfo& item)
{
    switch (item.IDNum) {
    case TypeCurrency::Gold: return "post_gold1";
    case TypeCurrency::Heart: return "post_heart";
    case TypeCurrency::Potion: return "post_Po1";
    case TypeCurrency::ThombTicket: return "post_map";
    case TypeCurrency::Crystal: return "post_Cry1";
    case TypeCurrency::ArtifactTicket: return "icon_GetA";
    default: return item.strResName;
    }
}

} // namespace

// The deadline goes into insert_timestamp, which TimeStamp() returns: despite the name, it tells
// when the mail expires.
PostData::PostData(const MV::Table::ItemTableInfo& item, std::int64_t uid, std::int64_t deadline, int count,
                   int messageType)
    : uid(uid), item_id(item.IDNum), item_count(count), insert_timestamp(deadline), resName(MailIcon(item)),
      productName(item.strItemNameKr), message_type(messageType)
{}

// The strings are copied too, so a screen can keep this after the mail has left the PostManager.
PostUIData::PostUIData(const PostData& mail)
    : Uid(mail.Uid()), ItemIdNum(mail.ItemId()), ResName(mail.ResName()), ProductName(mail.ProductName()),
      ItemCount(mail.ItemCount()), TimeStamp(mail.TimeStamp()), MessageType(mail.MessageType())
{}
