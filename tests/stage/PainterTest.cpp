/*
 * Checks the draw lists that the stage makes from a tree of nodes: clipping, masks, colour, glows,
 * baked pictures and what is painted ahead of need. The stage asks a Canvas for textures, and the
 * canvases here make no pixels but record the requests or hand out a known texture. Most geometry
 * is judged by coverage(), the total of drawn area times alpha, which does not depend on how a
 * shape is cut into triangles. The fixture starts each test with a white tile of 100 by 100 inside
 * a holder; tests about pictures clear the root first.
 */
#include <functional>

#include "stage/Changes.h"
#include "stage/Picture.h"
#include "tests/stage/StageFixture.h"

namespace stage {
namespace {

constexpr TextureId haloTexture = 7;

/// Makes no pixels, and remembers what it was last asked to blur.
struct BlankCanvas final : Canvas {
  DrawList silhouette;

  Texture sprite(const SpriteInfo& /*info*/, float /*scale*/) override { return {}; }
  Texture image(const std::shared_ptr<const Image>& /*image*/, float /*scale*/) override { return {}; }
  Texture text(const std::string& /*text*/, const TextStyle& /*style*/, float /*scale*/) override { return {}; }
  Texture glow(const DrawList& shape, const Glow& /*glow*/, const Node& /*around*/) override {
    silhouette = shape;
    // The box of the 100 by 100 tile with a margin of 10 on each side, as a halo reaches beyond
    // its shape.
    return {haloTexture, {-10, -10, 120, 120}};
  }
};

/// Remembers the baked files that it was asked for.
struct RecordingCanvas final : Canvas {
  // Grows with each paint, so a canvas used twice has to be cleared in between.
  std::vector<std::string> files;

  Texture sprite(const SpriteInfo& info, float /*scale*/) override {
    files.push_back(info.file);
    return {};
  }
  Texture image(const std::shared_ptr<const Image>& /*image*/, float /*scale*/) override { return {}; }
  Texture text(const std::string& /*text*/, const TextStyle& /*style*/, float /*scale*/) override { return {}; }
  Texture glow(const DrawList& /*shape*/, const Glow& /*glow*/, const Node& /*around*/) override { return {}; }
};

/// Gives every sprite the same texture, of which only two parts are drawn.
struct PartlyDrawnCanvas final : Canvas {
  // In fractions of the texture: the top quarter at full width, and the right half of what is
  // below it. Together that is 0.25 + 0.5 * 0.75 = 0.625 of the area.
  std::vector<Rect> parts{{0, 0, 1, 0.25F}, {0.5F, 0.25F, 0.5F, 0.75F}};
  Rect box;

  Texture sprite(const SpriteInfo& info, float /*scale*/) override {
    // Kept so that a test can work out where the sprite should land.
    box = info.box;
    return {1, info.box, false, parts};
  }
  Texture image(const std::shared_ptr<const Image>& /*image*/, float /*scale*/) override { return {}; }
  Texture text(const std::string& /*text*/, const TextStyle& /*style*/, float /*scale*/) override { return {}; }
  Texture glow(const DrawList& /*shape*/, const Glow& /*glow*/, const Node& /*around*/) override { return {}; }
};

/// The area drawn, with each triangle weighted by its alpha.
float coverage(const DrawList& list) {
  float sum = 0;
  for (const Batch& batch : list) {
    for (size_t i = 0; i < batch.triangles.size(); i += 3) {
      const Vertex* v = &batch.triangles[i];
      const float alpha = (v[0].colour.a + v[1].colour.a + v[2].colour.a) / 3;
      // Overlapping triangles both count in full, so a sum above the visible area shows that
      // something was drawn beneath a cover. The absolute value keeps mirrored triangles, which
      // run the other way round, from cancelling others.
      sum += alpha * std::abs(signedArea({v[0].position, v[1].position, v[2].position}));
    }
  }
  return sum;
}

/// Puts the clock's layers into a node of their own.
Node& groupLayers(Picture& clock) {
  Node& group = clock.add<Node>("group");
  // The shadow goes first to stay beneath the plate, as children are drawn in order.
  group.add(clock.layer("shadow").detach());
  group.add(clock.layer("plate").detach());
  return group;
}

class Painting : public StageFixture {
 protected:
  DrawList paint() { return rig.stage().paint(canvas); }
  /// The files that a new picture draws, once changed so.
  std::vector<std::string> filesDrawn(std::string_view picture, const std::function<void(Picture&)>& change) {
    // This also drops the fixture's holder and tile, so a test that calls it must not use them
    // afterwards.
    root.dropChildren();
    change(root.add<Picture>(picture, Point{400, 240}));
    RecordingCanvas recorder;
    rig.stage().paint(recorder);
    return recorder.files;
  }

  BlankCanvas canvas;
  // Has to be declared before the tile, whose initializer adds to it.
  Node& holder = root.add<Node>();
  Node& tile = holder.add<Fill>(Rect{0, 0, 100, 100}, palette::white);
};

TEST_F(Painting, ClipsToTheViewAndScrollRectanglesWithoutSquashingTheTexture) {
  tile.moveTo({-50, -20});
  holder.scrollRect = Rect{-100, -100, 130, 500};
  const DrawList list = paint();
  // The tile covers -50 to 50 across and -20 to 80 down. The view cuts it at 0 on both axes and
  // the scroll rectangle, which ends at -100 + 130 = 30, cuts it on the right.
  EXPECT_NEAR(coverage(list), 30 * 80, 0.1);
  for (const Vertex& vertex : list.at(0).triangles) {
    // The texture coordinate still follows from the place within the whole tile: the cut at x = 0
    // has u = 0.5, not 0.
    EXPECT_NEAR(vertex.uv.x, (vertex.position.x + 50) / 100, 0.001);
    EXPECT_NEAR(vertex.uv.y, (vertex.position.y + 20) / 100, 0.001);
  }
}

TEST_F(Painting, AMaskCutsItsOwnAreaTurnedOrMirroredAndSparesLaterSiblings) {
  holder.moveTo({300, 200}).rotation = 30;
  // The long side runs along x + y = 100, the diagonal of the tile, so half of its 10000 remains.
  // The later sibling adds its full 100.
  holder.mask = Polygon{{-20, -20}, {120, -20}, {-20, 120}};
  root.add<Fill>(Rect{0, 0, 10, 10}, palette::white);
  for (const float mirror : {1.0F, -1.0F}) {
    holder.scaleX = mirror;
    EXPECT_NEAR(coverage(paint()), 5000 + 100, 2);
  }
  // A mask without any width hides everything under the holder; it does not count as having no
  // mask.
  holder.mask = corners({0, 0, 0, 100});
  EXPECT_NEAR(coverage(paint()), 100, 0.1);
}

TEST_F(Painting, AlphaAndTintMultiplyDownTheTree) {
  holder.alpha = tile.alpha = 0.5F;
  holder.tint = {1, 0.5F, 0, 1};
  const DrawList list = paint();
  // The alphas of holder and tile multiply to 0.25, and the white tile takes on the holder's tint.
  EXPECT_EQ(list.at(0).triangles.at(0).colour, (Colour{1, 0.5F, 0, 0.25F}));
  EXPECT_FALSE(list.at(0).opaque);
  holder.visible = false;
  EXPECT_TRUE(paint().empty());
}

TEST_F(Painting, OnlyASolidBackdropOverTheWholeViewHidesWhatLiesBeneath) {
  Node& backdrop = root.add<Fill>(view, palette::sky);
  EXPECT_NEAR(coverage(paint()), 800 * 480, 1);
  backdrop.x = 1;
  // Shifted by one unit, the backdrop leaves a strip of the view open, so the tile beneath is
  // drawn again and its 10000 counts on top of the 799 columns.
  EXPECT_NEAR(coverage(paint()), 799 * 480 + 10000, 1);
  backdrop.x = 0;
  backdrop.alpha = 0.5F;
  // Half of 800 * 480 for the backdrop at half alpha, and the tile in full.
  EXPECT_NEAR(coverage(paint()), 400 * 480 + 10000, 1);
}

TEST_F(Painting, AGlowLiesBeneathItsNodeLeavesOutShadowsAndKeepsItsShapeOnTheMove) {
  holder.glow = Glow{palette::mint};
  // Would add 2000 to the silhouette if decorations were part of it.
  holder.add<Fill>(Rect{0, 100, 100, 20}, palette::black).decoration = true;
  const DrawList list = paint();
  EXPECT_EQ(list.at(0).texture, haloTexture);
  EXPECT_EQ(list.at(0).triangles.at(0).colour, palette::mint);
  const DrawList atRest = canvas.silhouette;
  EXPECT_NEAR(coverage(atRest), 10000, 0.1);
  // At 760 the tile reaches 60 units past the right edge of the view. The silhouette must be
  // neither moved nor clipped by that, or the halo would change its shape on the way.
  holder.moveTo({760, 33});
  paint();
  EXPECT_EQ(canvas.silhouette, atRest);
}

TEST_F(Painting, WhatIsAheadIsPaintedOnlyAheadWhereItWouldShowWithoutItsHaloAndIsNeverTouched) {
  root.add<Fill>(Rect{0, 0, 10, 10}, palette::white);
  holder.moveTo({200, 100}).ahead = true;
  holder.glow = Glow{palette::mint};
  EXPECT_NEAR(coverage(paint()), 100, 0.1) << "what is ahead is not drawn";
  const DrawList ahead = rig.stage().paintAhead(canvas);
  // A single batch: the tile's own, without one for the halo.
  ASSERT_EQ(ahead.size(), 1U);
  EXPECT_NE(ahead.front().texture, haloTexture);
  EXPECT_NEAR(coverage(ahead), 100 * 100, 0.1);
  EXPECT_EQ(boxAround(ahead.front()), (Rect{200, 100, 100, 100}));
  EXPECT_EQ(root.pick({250, 150}), nullptr);
  EXPECT_TRUE(root.localBox().contains(Rect{0, 0, 10, 10}));
  EXPECT_FALSE(root.localBox().contains(Point{250, 150})) << "nor does it count in its parent's box";
  holder.visible = false;
  EXPECT_TRUE(rig.stage().paintAhead(canvas).empty());
}

TEST_F(Painting, APictureShownAsBakedIsDrawnInOneAndAsItsLayersOnceOneOfThemChanges) {
  const std::vector<std::string> inOne{"hud/clock.rest.png"};
  const std::vector<std::string> layers{"hud/clock.shadow.png", "hud/clock.plate.png"};
  // The single baked file may stand in as long as the layers relate to each other as they did when
  // baked. Fading the whole breaks that too: each layer fades by itself, so the lower one shows
  // through the upper, which a flattened image cannot give.
  const std::vector<std::tuple<std::string, std::function<void(Picture&)>, std::vector<std::string>>> cases{
      {"as baked", [](Picture&) {}, inOne},
      {"moved and turned whole",
       [](Picture& clock) {
         clock.moveTo({100, 100}).rotation = 30;
       },
       inOne},
      {"with an empty node added", [](Picture& clock) { clock.add<Node>(); }, inOne},
      {"a layer moved", [](Picture& clock) { clock.layer("plate").x = 2; }, layers},
      {"a layer tinted", [](Picture& clock) { clock.layer("plate").tint = palette::butter; }, layers},
      {"a layer faded", [](Picture& clock) { clock.layer("shadow").alpha = 0.5F; }, layers},
      {"faded whole", [](Picture& clock) { clock.alpha = 0.5F; }, layers},
      {"a layer hidden", [](Picture& clock) { clock.layer("plate").visible = false; },
       std::vector<std::string>{"hud/clock.shadow.png"}},
      // The fill is drawn as well, but it is no baked file.
      {"with something drawn added above",
       [](Picture& clock) {
         // Drawn after the layers, it leaves what the baked file shows untouched.
         clock.add<Fill>(Rect{0, 0, 5, 5}, palette::white);
       },
       inOne},
      {"with something drawn added beneath",
       [](Picture& clock) {
         clock.add<Fill>(Rect{0, 0, 5, 5}, palette::white).lower();
       },
       layers},
      {"its layers in a plain group", [](Picture& clock) { groupLayers(clock); }, inOne},
      {"that group moved", [](Picture& clock) { groupLayers(clock).x = 2; }, layers},
  };
  // The canvas lists baked files in the order they were asked for, so the drawing order is checked
  // as well.
  for (const auto& [change, make, drawn] : cases) EXPECT_EQ(filesDrawn("hud/clock", make), drawn) << change;
}

TEST_F(Painting, APictureWithAHiddenLayerShownIsDrawnInOneWhereItWasBakedSoToo) {
  const std::vector<std::string> layers{"props/onSwitch.dark.png", "props/onSwitch.lit.png"};
  const std::vector<std::tuple<std::string, std::function<void(Picture&)>, std::vector<std::string>>> cases{
      {"as baked", [](Picture&) {}, {"props/onSwitch.rest.png"}},
      {"lit", [](Picture& onSwitch) { onSwitch.layer("lit").visible = true; }, {"props/onSwitch.rest.lit.png"}},
      {"lit half way",
       [](Picture& onSwitch) {
         onSwitch.layer("lit").visible = true;
         // Neither baked state matches a half lit switch, but the unlit one with the lit layer
         // faded over it gives the same picture.
         onSwitch.layer("lit").alpha = 0.5F;
       },
       {"props/onSwitch.rest.png", "props/onSwitch.lit.png"}},
      {"lit and the dark layer moved",
       [](Picture& onSwitch) {
         onSwitch.layer("lit").visible = true;
         // The dark layer is part of both baked files, so once it moves neither can be used.
         onSwitch.layer("dark").x = 2;
       },
       layers},
      {"lit with the dark layer hidden",
       [](Picture& onSwitch) {
         onSwitch.layer("lit").visible = true;
         onSwitch.layer("dark").visible = false;
       },
       {"props/onSwitch.lit.png"}},
  };
  for (const auto& [change, make, drawn] : cases) EXPECT_EQ(filesDrawn("props/onSwitch", make), drawn) << change;
}

TEST_F(Painting, AThingAboutToChangeHasEachOfItsLayersPaintedAheadHiddenOnesToo) {
  root.dropChildren();
  auto& clock = root.add<Picture>("hud/clock", Point{400, 240});
  clock.layer("plate").visible = false;
  // Asks for the layers one by one, since the picture will need them separately as soon as one
  // changes, and the hidden plate may be shown by then.
  clock.partsAhead = true;
  RecordingCanvas shown;
  rig.stage().paint(shown);
  EXPECT_EQ(shown.files, std::vector<std::string>{"hud/clock.shadow.png"});
  RecordingCanvas ahead;
  rig.stage().paintAhead(ahead);
  EXPECT_EQ(ahead.files, (std::vector<std::string>{"hud/clock.shadow.png", "hud/clock.plate.png"}));
  clock.visible = false;
  ahead.files.clear();
  rig.stage().paintAhead(ahead);
  EXPECT_TRUE(ahead.files.empty()) << "not while it is hidden itself";
}

TEST_F(Painting, ATextureThatIsClearButForSomePartsIsDrawnAsThoseParts) {
  root.dropChildren();
  root.add<Picture>("hud/clock", Point{400, 240});
  PartlyDrawnCanvas partly;
  const DrawList list = rig.stage().paint(partly);
  // The canvas was given the box in the picture's own coordinates; the picture stands at 400, 240.
  const Rect box = partly.box.moved({400, 240});
  ASSERT_EQ(list.size(), 1U);
  // Two triangles for each part.
  EXPECT_EQ(list[0].triangles.size(), 2U * 2 * 3);
  EXPECT_NEAR(coverage(list), box.width * box.height * (0.25F + 0.5F * 0.75F), 0.01F);
  EXPECT_EQ(list[0].triangles[0].uv, (Point{0, 0}));
  EXPECT_EQ(list[0].triangles[0].position, (Point{box.x, box.y}));
}

TEST_F(Painting, AFeatheredMaskFadesASpriteEvenlyAcrossItsRimInFewTriangles) {
  root.dropChildren();
  Node& bowl = root.add<Node>().moveTo({400, 240});
  bowl.rotation = 20;
  bowl.setScale(1.5F);
  bowl.add<Picture>("hud/clock", Point{});
  PartlyDrawnCanvas whole;
  // Without a list of parts the texture is drawn as a whole.
  whole.parts.clear();
  // Painted once without a mask, just to learn the sprite's box, from which the mouths are made.
  rig.stage().paint(whole);
  const Rect box = whole.box;
  // A mouth within the sprite, and one whose lower half lies below it.
  const Rect within = box.grown(-1);
  // Starts at the middle of the sprite and is as high as the sprite, so the centre of the ellipse
  // lies on the sprite's lower edge and half of it has something to show.
  const Rect across{within.x, box.centre().y, within.width, box.height};
  for (const Rect& mouth : {within, across}) {
    const Polygon outline = ellipse(mouth);
    bowl.mask = outline;
    const DrawList list = rig.stage().paint(whole);
    // The scale counts once for each axis, 2.25 in all; the turn does not change an area.
    const float onStage = 1.5F * 1.5F;
    const float shown = mouth == within ? 1.0F : 0.5F;
    // The fade outside the outline makes up for the fade within it.
    EXPECT_NEAR(coverage(list), onStage * shown * std::abs(signedArea(outline)), onStage * 0.6F) << mouth.y;
    size_t triangles = 0;
    for (const Batch& batch : list) triangles += batch.triangles.size() / 3;
    // A piece of the rim along each side, and the solid part within them.
    EXPECT_LE(triangles, 4 * outline.size()) << mouth.y;
  }
}

}  // namespace
}  // namespace stage
