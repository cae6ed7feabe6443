#pragma once

#include "foundation/bases/DataManager.h"
#include "gamestate/post/PostData.h"

// The mail that waits for the player, one for each uid, in the order of arrival. Only the mailbox screen removes what
// has expired; the next login rebuilds the list anyway.
class PostManager : public DataManager<PostManager> {
public:
    void Initialize() override { RemoveAllPost(); }

    // A mail whose uid is already held replaces that one.
    void SetPostItem(PostData mail);
    const std::vector<PostData>& GetPostDic() const { return postDataDic; }
    void RemovePost(std::int64_t uid);
    void RemoveAllPost() { postDataDic.clear(); }

private:
    std::vector<PostData> postDataDic;
};
