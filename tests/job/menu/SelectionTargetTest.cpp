// The drop target's objects are owned by their counts of references, which COM's stubs share:
// a reference the caller (or COM, ending the apartment on a thread of its own) still holds
// keeps the object whole after the server has let go of it, the last release ends it, and a
// factory that has stopped creates nothing.
#include "job/menu/SelectionTarget.h"

#include <gtest/gtest.h>

namespace {

// What COM does with the factory on a creation: an IDropTarget reference of its own.
IDropTarget* Created(const UniqueComReference<TargetFactory>& factory, HRESULT& result) {
    void* out = reinterpret_cast<void*>(1);
    result = factory.get()->CreateInstance(nullptr, IID_IDropTarget, &out);
    return static_cast<IDropTarget*>(out);
}

TEST(SelectionTarget, AReferenceHeldElsewhereOutlivesTheServersAndTheLastReleaseEndsIt) {
    UniqueComReference<SelectionTarget> target = SelectionTarget::Make();
    UniqueComReference<TargetFactory> factory = TargetFactory::Make(target);
    HRESULT result = E_FAIL;
    IDropTarget* held = Created(factory, result);
    ASSERT_EQ(result, S_OK);
    ASSERT_NE(held, nullptr);
    EXPECT_FALSE(target.get()->HeldOnlyOnce()) << "the factory and the caller hold it too";
    factory.get()->Stop();
    EXPECT_FALSE(target.get()->HeldOnlyOnce()) << "the caller holds it";
    factory.reset();
    target.reset();
    // The server is done with both; the caller's reference still reaches a whole object.
    DWORD effect = DROPEFFECT_NONE;
    EXPECT_EQ(held->DragOver(MK_LBUTTON, POINTL{0, 0}, &effect), S_OK);
    EXPECT_EQ(effect, static_cast<DWORD>(DROPEFFECT_COPY));
    EXPECT_EQ(held->Release(), 0u);
}

TEST(SelectionTarget, OnlyTheServersReferenceIsLeftOnceTheCallerLetsGo) {
    const UniqueComReference<SelectionTarget> target = SelectionTarget::Make();
    const UniqueComReference<TargetFactory> factory = TargetFactory::Make(target);
    HRESULT result = E_FAIL;
    IDropTarget* held = Created(factory, result);
    ASSERT_EQ(result, S_OK);
    factory.get()->Stop();
    held->Release();
    EXPECT_TRUE(target.get()->HeldOnlyOnce());
    EXPECT_FALSE(target.get()->Paths().has_value()) << "no drop came";
}

TEST(SelectionTarget, AStoppedFactoryCreatesNothing) {
    const UniqueComReference<SelectionTarget> target = SelectionTarget::Make();
    const UniqueComReference<TargetFactory> factory = TargetFactory::Make(target);
    factory.get()->Stop();
    EXPECT_TRUE(target.get()->HeldOnlyOnce()) << "the factory let go of it";
    HRESULT result = S_OK;
    EXPECT_EQ(Created(factory, result), nullptr);
    EXPECT_EQ(result, CO_E_SERVER_STOPPING);
}

}  // namespace
