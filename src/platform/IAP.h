// IAP: the purchase plug-in object "IOS": starts a store purchase and takes the store's purchase
// and restore callbacks. Each purchase stores its four actions; the first answer runs its action
// and spends them all, so one purchase is answered at most once.
#pragma once

#include <functional>
#include <string>

#include "core/Singleton.h"
#include "engine/core/Component.h"
#include "platform/HostReceiver.h"

namespace wm {

class IAP : public Component, public Singleton<IAP>, public HostReceiver {
    WM_COMPONENT(IAP)
public:
    using Action = std::function<void()>;
    static constexpr const char* kObjectName = "IOS";

    static inline Action BuySuccessAction;
    static inline Action BuyFailedAction;
    static inline Action BuyCancleAction;
    static inline Action BuyAlreadyAction;
    static inline Action RestoreSuccessAction;
    static inline Action RestoreFailedAction;

    IAP() = default;
    IAP(const IAP& other) : Component(other), Singleton<IAP>(), HostReceiver() {}

    // Moves its object to the top of the scene, names it "IOS" and takes callbacks under that name.
    void Awake() override;
    void OnDestroy() override;

    // Stores the four purchase actions (each may be empty) and asks the host to buy `url`.
    static void BuySomething(const std::string& url, Action _Success, Action _Failed, Action _Cancle, Action _Already,
                             bool subs);
    // Stores the two restore actions; the host is not asked. Without any action, nothing changes.
    static void RestoreBuy(Action _success = {}, Action _failed = {});

    // The store's callbacks; the text is ignored.
    void BuySuccess(const std::string& arg = {});
    void BuyFailed(const std::string& arg = {});
    void BuyCancle(const std::string& arg = {});
    void BuyAlready(const std::string& arg = {});
    void RestoreSuccess(const std::string& arg = {});
    void RestoreFailed(const std::string& arg = {});
    bool OnHostMessage(const std::string& method, const std::string& arg) override;

private:
    // Runs `which` of the purchase actions after clearing all four.
    static void AnswerPurchase(Action& which, const char* name);
    static void AnswerRestore(Action& which, const char* name);
};

}  // namespace wm
