#pragma once

#include "foundation/bases/ToStringBase.h"
#include "foundation/tables/ItemTables.h"

#include <cstdint>

// A mail as the PostManager holds it, and as the mailbox shows it. Each mail carries one stack of an item.

// Why a mail was sent. The mailbox shows the text "MAILBOX_MSG_" followed by the number.
enum class PostType {
    STARTERPACK = 90111,
    INTERMEDIATEPACKE = 90112,
    CRYSTAL_1 = 90121,
    CRYSTAL_2 = 90122,
    CRYSTAL_3 = 90123,
    CRYSTAL_4 = 90124,
    CRYSTAL_5 = 90125,
    CRYSTAL_6 = 90126,
    EVENT = 90211,
    ATTEND = 90212,
    INSPECT = 90231,
    FIRSTLOGIN = 90232,
};

class PostData : public ToStringBase {
public:
    PostData(const MV::Table::ItemTableInfo& item, std::int64_t uid, std::int64_t deadline, int count, int messageType);

    std::int64_t Uid() const { return uid; }
    int ItemId() const { return item_id; }
    int ItemCount() const { return item_count; }
    // When the mail expires, in whole seconds of the real-time clock.
    std::int64_t TimeStamp() const { return insert_timestamp; }
    const std::string& ResName() const { return resName; }
    const std::string& ProductName() const { return productName; } // text key
    int MessageType() const { return message_type; }               // a PostType

    FIELDS(uid, item_id, item_count, insert_timestamp, resName, productName, message_type)
    std::string ToString() const override { return DumpFields(*this); }

private:
    std::int64_t uid;
    int item_id;
    int item_count;
    std::int64_t insert_timestamp;
    std::string resName;
    std::string productName;
    int message_type;
};

struct PostUIData {
    PostUIData() = default;
    explicit PostUIData(const PostData& mail);

    std::int64_t Uid = 0;
    int ItemIdNum = 0;
    std::string ResName;
    std::string ProductName; // text key
    int ItemCount = 0;
    std::int64_t TimeStamp = 0; // when it expires on the real-time clock
    int MessageType = 0;
};
