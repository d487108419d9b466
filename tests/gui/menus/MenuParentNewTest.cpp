/*
 * Drives a minimal menu through opening and closing to check what MenuParentNew keeps between
 * openings. Shop counts how often it loads pictures and reads texts, and the base class's Begin
 * functions decide whether that work is due. Pictures must be released at each close, while texts
 * are read again only after a change of language.
 */
#include "content/ui/Widgets.h"
#include "core/localization/ILocalized.h"
#include "gui/GuiTest.h"
#include "gui/menus/MenuParentNew.h"

namespace arkon {
namespace {

// Declaring Create() here would hide the base class's other overloads of that name, so the using
// line brings them back.
struct Shop : MenuParentNew, ILocalized {
    using MenuParentNew::Create;
    void Create() override {
        // BeginCreate() refuses while the menu is open, which is why two calls in a row load once.
        if (BeginCreate()) EndCreate();
    }
    void DestroyElements() override { EndDestroy(); }
    void DoLocalize() override { readings += BeginLocalize() ? 1 : 0; }
    void LoadSprites() override {
        ++loads;
        // Covers both ways to hold a picture: in an image on the canvas and in a bare sprite.
        LoadSprite(*icon, "/Icons/gift");
        LoadSprite(spare, "/Icons/star");
    }

    engine::Ref<engine::Image> icon;
    engine::Sprite spare;
    int loads = 0;
    int readings = 0;
};

using Menu = GuiTest;

TEST_F(Menu, HoldsItsPicturesOnlyWhileOpenAndReadsItsTextsOncePerLanguage) {
    auto& shop = engine::createObject("Shop").add<Shop>();
    // Must be set before the first Create(), since LoadSprites dereferences it.
    shop.icon = content::addIcon(content::addCanvas(shop.object(), "Canvas", 0), "Icon", content::stretched());

    shop.Create();
    shop.Create();
    EXPECT_EQ(shop.loads, 1);
    // Weak pointers watch the textures without keeping them alive. Both must be live now, or their
    // expiry after the close would prove nothing.
    const std::weak_ptr<engine::Texture> gift = shop.icon->sprite.texture;
    const std::weak_ptr<engine::Texture> star = shop.spare.texture;
    ASSERT_FALSE(gift.expired() || star.expired());

    shop.DestroyElements();
    EXPECT_TRUE(gift.expired() && star.expired());
    EXPECT_FALSE(shop.enabled());

    shop.Create();
    EXPECT_TRUE(shop.icon->sprite && shop.enabled());
    EXPECT_EQ(shop.readings, 1);
    shop.DestroyElements();
    // Changed while the menu is closed, so the next opening has to notice it.
    Localization::SetLanguage(Localization::Languages::Russian);
    shop.Create();
    EXPECT_EQ(shop.readings, 2);
}

TEST_F(Menu, ReadsItsTextsAtTheFirstOpeningEvenBeforeALanguageIsChosen) {
    auto& shop = engine::createObject("Shop").add<Shop>();
    shop.icon = content::addIcon(content::addCanvas(shop.object(), "Canvas", 0), "Icon", content::stretched());
    // No language is chosen, yet the first opening must still read the texts once and count as
    // localized, so the second opening leaves the total at 1.
    Localization::SetLanguage(Localization::Languages::None);

    shop.Create();
    EXPECT_EQ(shop.readings, 1);
    EXPECT_TRUE(shop.IsLocalized());
    shop.DestroyElements();
    shop.Create();
    EXPECT_EQ(shop.readings, 1);
}

}  // namespace
}  // namespace arkon
