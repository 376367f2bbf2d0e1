#pragma once
// Position, rotation and scale in a parent chain. World values are derived from the chain on
// every read. A parent with a zero scale on some axis must not break conversions: going back
// to local space divides by each scale component only where it is not zero.
//
// Every change of a transform's local placement (a canvas element's rectangle included) stamps it
// from one counter shared by all transforms, so a cache of world placement built at epoch E is
// still right while no transform of the chain it read carries a stamp above E. Setting a value
// it already has stamps nothing.
//
// A transform asked to report its moves also writes each stamp to a short log shared by all, so a
// cache over many transforms learns which of them moved without reading each one. The log holds
// addresses only: one may have been freed since, so it is compared, never followed.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Matrix4x4.h"

namespace engine {

enum class Space { World, Self };

class RectTransform;

class Transform : public Component {
public:
    Transform() = default;

    // The canvas rectangle this transform is, or null (cheaper than a dynamic_cast).
    bool isRect() const { return rect_; }
    RectTransform* asRect();
    const RectTransform* asRect() const;

    std::uint64_t placementStamp() const { return stamp_; }
    // The stamp of its latest change other than a move of its local position (rotation, scale,
    // a rectangle's size, anchors or pivot, its parent): while it is not above E, a cache built at E
    // of what does not depend on its position holds.
    std::uint64_t shapeStamp() const { return shapeStamp_; }
    static std::uint64_t placementEpoch() { return epoch_; }
    // Whether a cache built at `epoch` from this transform and its parents is still right.
    bool PlacedSince(std::uint64_t epoch) const {
        for (const Transform* t = this; t; t = t->parent_)
            if (t->stamp_ > epoch) return true;
        return false;
    }
    // From now on every move of this transform goes to the move log.
    void ReportMoves() { reports_ = true; }
    static constexpr std::uint64_t kMoveLog = 64;
    // How many moves were reported so far; the transform that made move `n`, or null once the log
    // has dropped it (more than kMoveLog moves came after).
    static std::uint64_t movesReported() { return moves_; }
    static const Transform* ReportedMove(std::uint64_t n) {
        return n < moves_ && moves_ - n <= kMoveLog ? moveLog_[n % kMoveLog] : nullptr;
    }

    Transform* parent() const { return parent_; }
    // Keeps the world placement by default (then the local values change).
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* root() const;
    bool IsChildOf(const Transform* other) const;
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const { return children_; }
    // A direct child by name, or a path "a/b/c" below this transform; inactive ones included.
    Transform* Find(std::string_view name) const;
    void DetachChildren();

    // Sibling order: the draw order of canvas elements.
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling();
    void SetAsLastSibling();

    virtual Vector3 localPosition() const { return localPosition_; }
    virtual void SetLocalPosition(Vector3 p);
    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion q) { StoreRotation(Quaternion::Normalize(q)); }
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 s) {
        if (s.x == localScale_.x && s.y == localScale_.y && s.z == localScale_.z) return;
        localScale_ = s;
        PlacementChanged();
    }
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void SetLocalEulerAngles(Vector3 e) { StoreRotation(Quaternion::Euler(e)); }

    Vector3 position() const;
    void SetPosition(Vector3 p);
    Quaternion rotation() const;
    void SetRotation(Quaternion q);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(Vector3 e) { SetRotation(Quaternion::Euler(e)); }
    // World scale as the product of the chain's local scales (rotation ignored).
    Vector3 lossyScale() const;

    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }
    Vector3 forward() const { return rotation() * Vector3::forward(); }
    // Turns the object so that its x axis points along v: a turn about z by the vector's angle;
    // a vector pointing exactly left mirrors (a half turn about y) rather than turning upside down.
    void SetRight(Vector3 v);
    void SetUp(Vector3 v);

    Matrix4x4 localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const;
    Vector3 TransformPoint(Vector3 p) const;
    Vector3 InverseTransformPoint(Vector3 p) const;
    Vector3 TransformDirection(Vector3 d) const { return rotation() * d; }
    Vector3 InverseTransformDirection(Vector3 d) const { return Quaternion::Inverse(rotation()) * d; }
    Vector3 TransformVector(Vector3 v) const;
    Vector3 InverseTransformVector(Vector3 v) const;

    void Translate(Vector3 delta, Space space = Space::Self);
    void Rotate(Vector3 eulers, Space space = Space::Self);
    void Rotate(Vector3 axis, float angle, Space space = Space::Self);
    void RotateAround(Vector3 point, Vector3 axis, float angle);
    void LookAt(Vector3 worldPosition, Vector3 worldUp = Vector3::up());

protected:
    Transform(const Transform& other);
    // For RectTransform's constructors.
    explicit Transform(bool rect) : rect_(rect) {}
    // A stamp from the shared counter: called by every setter that changes the placement; one
    // that moves only the local position may call PositionChanged instead.
    void PlacementChanged() {
        PositionChanged();
        shapeStamp_ = stamp_;
    }
    void PositionChanged() {
        stamp_ = ++epoch_;
        if (reports_) moveLog_[moves_++ % kMoveLog] = this;
    }
    // Called after the parent changed, so derived transforms can re-derive their placement.
    virtual void OnParentChanged() {}
    // Copies the local placement (and a derived transform's own fields) from another transform.
    virtual void CopyPlacementFrom(const Transform& other);

private:
    friend class GameObject;
    friend class World;
    void AttachChild(Transform* child, int index);
    void DetachChild(Transform* child);
    void StoreRotation(Quaternion q) {
        if (q.x == localRotation_.x && q.y == localRotation_.y && q.z == localRotation_.z && q.w == localRotation_.w)
            return;
        localRotation_ = q;
        PlacementChanged();
    }

    static inline std::uint64_t epoch_ = 0;
    static inline std::uint64_t moves_ = 0;
    static inline const Transform* moveLog_[kMoveLog] = {};
    std::uint64_t stamp_ = ++epoch_;
    std::uint64_t shapeStamp_ = stamp_;
    bool rect_ = false;
    bool reports_ = false;

    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_ = Vector3::one();
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
};

}  // namespace engine
