#pragma once
// The package's record of one active offer: a time-limited offer (TLO), a
// chain offer (CO) or a choose-one offer. Lists hold them by shared pointer,
// so a screen may keep an offer it shows while the lists are rebuilt.
#include <memory>
#include <string>
#include <vector>

#include "liveops/models/qiv_models.h"
#include "sdk/liveops_backend.h"

namespace game {

class OfferData {
public:
    virtual ~OfferData() = default;
    virtual const std::string& GetInstanceID() const = 0;
    virtual int GetMissionStep() const { return -1; }
    virtual int GetPriority() const = 0;
    virtual const QIV::Offers::OfferButtonUI* GetOfferButtonUI() const = 0;
    virtual std::string GetShopSlotAssetName() const = 0;
    virtual std::string GetOfferUnnyId() const = 0;
    virtual const sdk::backend::GameEvent* GetGameEvent() const = 0;
    virtual sdk::backend::LocalizedString GetOfferName() const = 0;
    virtual bool HasPopupUI() const = 0;
    virtual bool HasButtonUI() const = 0;
    virtual bool HasShopSlotUI() const = 0;
    virtual bool HasBannerUI() const = 0;
    /// Seconds until the back end ends this activation.
    int64_t GetSecondsLeftBeforeDeactivation() const;
    bool CompareTo(const OfferData& other) const { return GetPriority() < other.GetPriority(); }
};
using OfferPtr = std::shared_ptr<OfferData>;

/// What the three kinds share: the offer's model (owned by the back end's
/// data, which outlives every list) and its activation record.
template <class Offer, class Info>
class OfferDataOf : public OfferData {
public:
    OfferDataOf(const Offer& offer, Info info) : _offer(offer), _info(std::move(info)) {}
    /// The activation record: the offer's or the group's info.
    const Info& GetOfferBase() const { return _info; }
    const std::string& GetInstanceID() const override { return GetOfferBase().InstanceId; }
    int GetPriority() const override { return _offer.Priority; }
    const QIV::Offers::OfferButtonUI* GetOfferButtonUI() const override { return _offer.ButtonUI(); }
    std::string GetOfferUnnyId() const override { return _offer.unnyId; }
    const sdk::backend::GameEvent* GetGameEvent() const override { return GetOfferBase().GetGameEvent(); }
    sdk::backend::LocalizedString GetOfferName() const override { return _offer.Name; }
    bool HasPopupUI() const override { return _offer.PopupUI() != nullptr; }
    bool HasButtonUI() const override { return _offer.ButtonUI() != nullptr; }

protected:
    const Offer& _offer;
    Info _info;
};

class TLOData : public OfferDataOf<QIV::Offers::OfferTLO, sdk::backend::OfferInfo> {
public:
    using OfferDataOf::OfferDataOf;
    const QIV::Offers::OfferTLO& OfferTLO() const { return _offer; }
    const sdk::backend::OfferInfo& OfferInfo() const { return _info; }
    std::string GetShopSlotAssetName() const override;
    bool HasShopSlotUI() const override { return _offer.ShopSlotUI() != nullptr; }
    bool HasBannerUI() const override { return _offer.BannerUI() != nullptr; }
};

class COData : public OfferDataOf<QIV::Offers::OfferCO, sdk::backend::OfferGroupInfo> {
public:
    using OfferDataOf::OfferDataOf;
    const QIV::Offers::OfferCO& OfferCO() const { return _offer; }
    const sdk::backend::OfferGroupInfo& OfferGroupInfo() const { return _info; }
    /// The first store item that can be bought now; the item count once the last was bought; else -1.
    int GetMissionStep() const override;
    std::string GetShopSlotAssetName() const override;
    bool HasShopSlotUI() const override { return _offer.ShopSlotUI() != nullptr; }
    bool HasBannerUI() const override { return false; }
};

class ChooseOneOfferData : public OfferDataOf<QIV::Offers::OfferChooseOne, sdk::backend::OfferGroupInfo> {
public:
    using OfferDataOf::OfferDataOf;
    const QIV::Offers::OfferChooseOne& ChooseOneOffer() const { return _offer; }
    const sdk::backend::OfferGroupInfo& OfferGroupInfo() const { return _info; }
    std::string GetShopSlotAssetName() const override { return {}; }
    bool HasShopSlotUI() const override { return false; }
    bool HasBannerUI() const override { return false; }
};

namespace OfferDataExtension {
/// Priority groups in the order each priority first occurs, shuffled inside a group.
std::vector<OfferPtr> RandomizeOrderByPriority(const std::vector<OfferPtr>& offers);
bool IsEqual(const OfferData* a, const OfferData* b);
}  // namespace OfferDataExtension

}  // namespace game
