#include <algorithm>

#include "engine/tween_core.h"

namespace engine::detail {

float SequenceCore::LoopDuration() const {
    if (_loopDurationEpoch == SpanEpoch()) return _loopDuration;
    // Children may have grown since they were placed, so their ends are read afresh.
    float end = _end;
    for (const Item& it : _items)
        if (it.tween) end = std::max(end, it.at + it.tween->SpanInParent());
    _loopDuration = delay + end;
    _loopDurationEpoch = SpanEpoch();
    return _loopDuration;
}

bool SequenceCore::Adopt(const std::shared_ptr<TweenCore>& t) {
    if (!t || t.get() == this || t->parent || t->killed) return false;
    for (TweenCore* p = parent; p; p = p->parent)
        if (p == t.get()) return false;
    t->parent = this;  // the manager drops it from the free tweens
    return true;
}

void SequenceCore::Place(Item item) {
    auto it = std::upper_bound(_items.begin(), _items.end(), item.at,
                               [](float at, const Item& other) { return at < other.at; });
    _items.insert(it, std::move(item));
    SpansChanged();
}

void SequenceCore::Shift(float by) {
    for (Item& it : _items) it.at += by;
    _end += by;
    _insert += by;
    SpansChanged();
}

void SequenceCore::Append(std::shared_ptr<TweenCore> t) {
    if (!Adopt(t)) return;
    const float at = _end + t->PlacementDelay();
    _insert = at;
    _end = std::max(_end, at + t->SpanInParent());
    Place({at, std::move(t), {}, false});
}

void SequenceCore::Join(std::shared_ptr<TweenCore> t) {
    if (!Adopt(t)) return;
    const float at = _insert + t->PlacementDelay();
    _insert = at;
    _end = std::max(_end, at + t->SpanInParent());
    Place({at, std::move(t), {}, false});
}

void SequenceCore::Insert(float at, std::shared_ptr<TweenCore> t) {
    if (!Adopt(t)) return;
    at += t->PlacementDelay();
    _insert = at;
    _end = std::max(_end, at + t->SpanInParent());
    Place({at, std::move(t), {}, false});
}

void SequenceCore::Prepend(std::shared_ptr<TweenCore> t) {
    if (!Adopt(t)) return;
    const float wait = t->PlacementDelay();
    Shift(wait + t->SpanInParent());
    Place({wait, std::move(t), {}, false});
}

void SequenceCore::AppendInterval(float s) {
    _insert = _end;
    _end += std::max(s, 0.f);
    SpansChanged();
}

void SequenceCore::PrependInterval(float s) { Shift(std::max(s, 0.f)); }

void SequenceCore::AppendCallback(std::function<void()> fn) {
    _insert = _end;
    Place({_end, nullptr, std::move(fn), false});
}

void SequenceCore::InsertCallback(float at, std::function<void()> fn) {
    Place({std::max(at, 0.f), nullptr, std::move(fn), false});
}

void SequenceCore::Apply(float t, int loop, bool callbacks) {
    const bool backward = loopType == LoopType::Yoyo && loop % 2 == 1;
    float target = backward ? LoopDuration() - t : t;
    target -= delay;  // the sequence's own delay is a wait at its start
    if (!backward) {
        // At the end every child plays to its own end: target - at may round
        // below a child's span ((at + span) - at in floats), and a child left
        // short of its last callback would be killed with the sequence.
        const bool atEnd = target >= LoopDuration() - delay;
        // Forward, in order of placement; a callback may add items, so the
        // list is read afresh at every step.
        for (size_t i = 0; i < _items.size(); ++i) {
            if (_items[i].at > target) break;
            const float at = _items[i].at;
            if (!_items[i].tween) {
                if (_items[i].fired) continue;
                _items[i].fired = true;
                if (callbacks) {
                    auto fn = _items[i].callback;
                    if (fn) fn();
                }
            } else {
                auto child = _items[i].tween;
                if (child->killed || child->complete || !child->OwnerAlive()) continue;
                const float local = atEnd ? std::max(target - at, child->SpanInParent()) : target - at;
                if (callbacks) {
                    child->GotoTime(local);
                    child->Settle();
                } else {
                    child->Seek(local);
                }
            }
            if (ShouldStop()) return;
        }
    } else {
        // Backward (the odd loops of a yoyo): values only, latest first.
        for (size_t i = _items.size(); i-- > 0;) {
            Item& it = _items[i];
            if (it.at > _last) continue;
            if (!it.tween) continue;
            if (it.tween->killed || !it.tween->OwnerAlive()) continue;
            it.tween->Seek(std::clamp(target - it.at, 0.f, it.tween->SpanInParent()));
        }
    }
    _last = target;
}

void SequenceCore::StartLoop(int loop) {
    const bool backward = loopType == LoopType::Yoyo && loop % 2 == 1;
    if (backward) return;
    if (loopType != LoopType::Yoyo) {
        // Restart: put every child back to its start, latest first.
        for (size_t i = _items.size(); i-- > 0;) {
            auto& child = _items[i].tween;
            if (child && !child->killed && child->OwnerAlive()) child->Seek(0);
        }
    }
    for (Item& it : _items) {
        it.fired = false;
        if (it.tween) it.tween->ResetLoops();
    }
    _last = 0;
}

void SequenceCore::ResetLoops() {
    TweenCore::ResetLoops();
    _last = 0;
    for (Item& it : _items) {
        it.fired = false;
        if (it.tween) it.tween->ResetLoops();
    }
}

void SequenceCore::KillChildren() {
    for (Item& it : _items)
        if (it.tween) it.tween->MarkKilled();
}

}  // namespace engine::detail
