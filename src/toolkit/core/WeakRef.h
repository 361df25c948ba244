#pragma once

namespace vx {

class CWeakLink;

// Base of whatever a callback may delete while its caller is still at work: controls, tree items.
class CWeakTarget {
public:
    CWeakTarget(const CWeakTarget&) = delete;
    CWeakTarget& operator=(const CWeakTarget&) = delete;

protected:
    CWeakTarget() = default;
    ~CWeakTarget();

private:
    friend class CWeakLink;
    CWeakLink* m_firstLink = nullptr;
};

// The untyped part of TWeakRef: one entry in its target's list of references.
class CWeakLink {
public:
    CWeakLink(const CWeakLink& other) { Link(other.m_target); }
    CWeakLink& operator=(const CWeakLink& other) {
        if (this == &other) return *this;
        Unlink();
        Link(other.m_target);
        return *this;
    }

protected:
    explicit CWeakLink(CWeakTarget* target) { Link(target); }
    ~CWeakLink() { Unlink(); }

    CWeakTarget* GetTarget() const { return m_target; }

private:
    friend class CWeakTarget;
    void Link(CWeakTarget* target);
    void Unlink();

    CWeakTarget* m_target = nullptr;
    CWeakLink* m_next = nullptr;
};

// A pointer that turns null when its object is destroyed. Never allocates; dialog thread only.
//
//     const TWeakRef self(this);
//     OnSelect(item);
//     if (self) Invalidate();
template <typename T>
class TWeakRef : public CWeakLink {
public:
    TWeakRef(T* target = nullptr) : CWeakLink(target) {}

    T* Get() const { return static_cast<T*>(GetTarget()); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return GetTarget() != nullptr; }
};

}  // namespace vx
