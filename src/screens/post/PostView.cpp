/*
 * Lists the stored mails as rows and passes the buttons' requests to the controller. Collecting
 * everything, refreshing and a change in a single row all end in SetScrollItem, which rebuilds the
 * whole list, so no row has to be added or removed by itself.
 */
#include "screens/post/PostView.h"

#include "engine/scene/DefineComponent.h"
#include "engine/ui/ScrollView.h"
#include "foundation/widgets/RefillGrid.h"
#include "screens/post/PostSlotView.h"

DEFINE_COMPONENT(PostView, gridView, scrollView, receiveAllButton, refreshButton, emptyNotice)

void PostView::OnCreate()
{
    Base::OnCreate();
    receiveAllButton->onClick.Set(Bind(&PostView::OnReceiveAll));
    refreshButton->onClick.Set(Bind(&PostView::OnRefresh));
}

void PostView::OnEnable()
{
    Base::OnEnable();
    // The rows of the last opening have stopped counting down.
    MVResource::DestroyChildren(gridView->GetObject());
    // Hidden until SetScrollItem has counted the mails, so the box does not call itself empty too
    // early.
    emptyNotice->SetActive(false);
}

void PostView::SetScrollItem()
{
    const std::vector<PostUIData> mails = postController.GetPostUIDic();
    RefillGrid<PostSlotView>(*gridView, PostSlotView::Path, mails, [this](PostSlotView& row, const PostUIData& mail) {
        row.SetInfo(mail, Bind(&PostView::SetScrollItem));
    });
    scrollView->ResetPosition();
    emptyNotice->SetActive(mails.empty());
    if (mails.empty())
        OnNewHide();
}

void PostView::OnReceiveAll()
{
    // With no mail in the store, no request goes out.
    if (postController.GetPostCount() > 0)
        postController.ReceiveAllPost(Bind(&PostView::SetScrollItem));
}

void PostView::OnRefresh()
{
    postController.RefreshPost(Bind(&PostView::SetScrollItem));
}

void PostView::OnRefreshScrollVeiw()
{
    gridView->Reposition();
    scrollView->ResetPosition();
}
