// IAP: store purchases by product identifier and the store's answers.
#include "platform/IAP.h"

#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "platform/HostActivity.h"
#include "platform/HostMessageQueue.h"

namespace wm {

// Passes purchases to the host and routes the store's answers back to the caller's actions.
// BuySomething stores the actions and calls the host; the answer arrives through HostMessageQueue
// under kObjectName, OnHostMessage picks the handler by name, and AnswerPurchase runs the matching
// action. The actions are static, so one purchase's set is held at a time and a new purchase
// replaces it.
void IAP::Awake() {
    RegisterInstance(this);
    Node* self = node();
    if (Scene* scene = self->scene(); scene && self->parent() && self->parent() != &scene->root())
        self->SetParent(&scene->root(), true);
    self->SetName(kObjectName);
    if (auto* queue = HostMessageQueue::Get()) queue->Register(kObjectName, this);
}

void IAP::OnDestroy() {
    // Existing() rather than Get(), so that tearing down the scene does not create a queue.
    if (auto* queue = HostMessageQueue::Existing()) queue->Unregister(kObjectName, this);
    UnregisterInstance(this);
}

void IAP::BuySomething(const std::string& url, Action _Success, Action _Failed, Action _Cancle, Action _Already,
                       bool subs) {
    // Stored before the host is called, so the actions are in place by the time an answer comes.
    BuySuccessAction = std::move(_Success);
    BuyFailedAction = std::move(_Failed);
    BuyCancleAction = std::move(_Cancle);
    BuyAlreadyAction = std::move(_Already);
    // Looked up afresh for each purchase: the store may come up late.
    if (HostActivity* host = HostActivity::Current())
        host->Call("hostPayForProduct", {url, subs});
    else
        Log::Warning("IAP: no host to buy \"{}\"", url);
}

void IAP::RestoreBuy(Action _success, Action _failed) {
    // With just one action given, both are still replaced and the other becomes empty.
    if (!_success && !_failed) return;
    RestoreSuccessAction = std::move(_success);
    RestoreFailedAction = std::move(_failed);
}

void IAP::AnswerPurchase(Action& which, const char* name) {
    // `which` is one of the four statics cleared below, so its action is moved out first.
    Action run = std::move(which);
    // `run` is tested too, since it has already left its static. If another action was stored but
    // this one was empty, the answer counts as asked for and simply runs nothing.
    const bool asked = run || BuySuccessAction || BuyFailedAction || BuyCancleAction || BuyAlreadyAction;
    BuySuccessAction = BuyFailedAction = BuyCancleAction = BuyAlreadyAction = nullptr;
    if (!asked) Log::Warning("IAP: {} arrived with no purchase waiting; ignored", name);
    // Runs last, so an action that starts a new purchase does not have its fresh actions wiped.
    if (run) run();
}

void IAP::AnswerRestore(Action& which, const char* name) {
    // A copy, so the action may call RestoreBuy and overwrite the stored one while it is still
    // running.
    Action run = which;
    (void)name;
    if (run) run();
}

void IAP::BuySuccess(const std::string&) { AnswerPurchase(BuySuccessAction, "BuySuccess"); }
void IAP::BuyFailed(const std::string&) { AnswerPurchase(BuyFailedAction, "BuyFailed"); }
void IAP::BuyCancle(const std::string&) { AnswerPurchase(BuyCancleAction, "BuyCancle"); }
void IAP::BuyAlready(const std::string&) { AnswerPurchase(BuyAlreadyAction, "BuyAlready"); }
void IAP::RestoreSuccess(const std::string&) { AnswerRestore(RestoreSuccessAction, "RestoreSuccess"); }
void IAP::RestoreFailed(const std::string&) { AnswerRestore(RestoreFailedAction, "RestoreFailed"); }

bool IAP::OnHostMessage(const std::string& method, const std::string& arg) {
    using Handler = void (IAP::*)(const std::string&);
    // Built once, on the first message. The keys must match the host's spelling exactly, as other
    // names return false.
    static const std::unordered_map<std::string, Handler> handlers = {
        {"BuySuccess", &IAP::BuySuccess},     {"BuyFailed", &IAP::BuyFailed},
        {"BuyCancle", &IAP::BuyCancle},       {"BuyAlready", &IAP::BuyAlready},
        {"RestoreSuccess", &IAP::RestoreSuccess}, {"RestoreFailed", &IAP::RestoreFailed},
    };
    auto it = handlers.find(method);
    if (it == handlers.end()) return false;
    (this->*(it->second))(arg);
    return true;
}

}  // namespace wm
