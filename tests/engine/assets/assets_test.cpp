/*
 * Feeds small JSON and XML files to the asset store and checks loading by path, templates and
 * overrides, error messages, release of templates and asynchronous loads. `Link` serves as
 * settings that refer to each other, `Sign` as a component with a required, checked field and a
 * reference to a scene object. Files are added under "Test/" before they are loaded, and relative
 * names inside them start from their own folder.
 */
#include "engine/core/class_registry.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using AssetStore = support::EngineTest;
using testing::ElementsAre;
using testing::HasSubstr;

struct Link : Settings {
  static void Describe(Fields<Link>& fields) {
    fields.Optional("value", &Link::value);
    fields.Optional("next", &Link::next);
  }
  int value = 0;
  std::vector<Ref<Link>> next;
};
REGISTER_CLASS(Link);

struct Sign : Component {
  static void Describe(Fields<Sign>& fields) {
    fields.Required("word", &Sign::word).CheckedAs("word");
    fields.Optional("post", &Sign::post);
    fields.Optional("sizes", &Sign::sizes);
  }
  std::string word;
  Ref<SceneObject> post;
  std::vector<Vec2> sizes;
};
REGISTER_CLASS(Sign);

// Adds nothing of its own; it shows that a derived class can take over the fields of `Sign` in an
// override.
struct NeonSign : Sign {};
REGISTER_CLASS(NeonSign);

constexpr const char* kSign = R"(<Object name="Sign"><Param name="word" default="inn"/>
  <Sign word="${word}" post="#Post"/><Object name="Post" pos="1 2"/><Object name="Lamp"/></Object>)";

TEST_F(AssetStore, OneFileAnswersForAWholeChain) {
  Assets::AddFile("Test/Sign.xml", kSign);
  // The entry named "b" is both a `Link` and, through its "$template", a scene object; both load
  // from the path "Test/Chain/b". Its own "next" points back to the chain, so loading has to cope
  // with a cycle.
  Assets::AddFile("Test/Chain/chain.json", R"({"$type": "Link", "next": [
      {"$name": "b", "value": 2, "next": ["./chain"], "$template": {"extends": "../Sign", "word": "bakery"}},
      {"$name": "a", "value": 1}]})");
  Assets::AddFile("Test/Chain/skin.json", R"({"$extends": "./chain", "value": 9})");
  const Ref<Link> chain = Assets::Load<Link>("Test/Chain/chain");
  ASSERT_TRUE(chain);
  EXPECT_EQ(Assets::Load<Link>("Test/Chain/b"), chain->next[0]);
  EXPECT_EQ(chain->next[0]->next[0], chain);
  EXPECT_EQ(Assets::Load<Link>("Test/Chain/skin")->next, chain->next);
  EXPECT_EQ(Assets::Load<Sign>("Test/Chain/b")->word, "bakery");
  // "a" comes first although the file lists "b" before it.
  EXPECT_EQ(Assets::LoadAll<Link>("Test/Chain").front()->AssetName(), "a");
  EXPECT_FALSE(Assets::Load<Link>("Test/Chain/missing"));
  EXPECT_FALSE(Assets::LoadText("../CMakeLists"));
}

TEST_F(AssetStore, EmbeddedTemplatesAreOverriddenAndKeepTheirOwnReferences) {
  Assets::AddFile("Test/Sign.xml", kSign);
  const Ref<SceneObject> street = Make(R"(<Object>
    <Object name="First" extends="Test/Sign"/>
    <Object name="Second" extends="Test/Sign" with.word="forge">
      <NeonSign><sizes><Item value="1 2"/><Item x="3" y="4"/></sizes></NeonSign>
      <Override name="Post" pos="5 6"/><Override name="Lamp" remove="true"/><Object name="Flag" before="Post"/>
    </Object></Object>)");
  ASSERT_TRUE(street);
  EXPECT_EQ(street->Child(0).Get<Sign>()->word, "inn");
  const Ref<Sign> second = street->Child(1).Get<Sign>();
  // Markup for a derived class replaces the inherited `Sign` but keeps its post.
  EXPECT_TRUE(second.Is<NeonSign>());
  EXPECT_EQ(second->word, "forge");
  EXPECT_THAT(second->sizes, ElementsAre(Vec2{1, 2}, Vec2{3, 4}));
  // The reference leads to Post in this copy, so it sees the overridden position.
  EXPECT_EQ(second->post->AnchoredPosition(), (Vec2{5, 6}));
  // Lamp is removed and Flag goes before Post, which leaves two children with Post at index 1.
  EXPECT_EQ(second->post->SiblingIndex(), 1);
  EXPECT_EQ(second->Node().ChildCount(), 2);
}

TEST_F(AssetStore, MistakesNameFileAndLine) {
  Assets::SetCheck("word", [](const std::string& word) { return word == "inn"; });
  const std::pair<const char*, const char*> cases[] = {
      {"<Nothing/>", "no class Nothing"},
      {"<Sign/>", "word is required"},
      {"<Sign word='inn' colour='red'/>", "colour: there is no such field"},
      {"<Sign word='inn' post='#Nowhere'/>", "at #Nowhere"},
      {"<Sign word='palace'/>", "no word \"palace\""},
      {"<Object extends='Test/None'/>", "no template Test/None"},
      {"<Object pos='left'/>", "expected a number"},
  };
  for (const auto& [line, message] : cases) {
    EXPECT_FALSE(Make(std::string("<Object>\n") + line + "</Object>"));
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::AllOf(HasSubstr(".xml:2: "), HasSubstr(message))));
  }
  Assets::AddFile("Test/bad.json", "{\"$type\": \"Link\",\n\n\"value\": \"x\"}");
  EXPECT_FALSE(Assets::Load<Link>("Test/bad"));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Test/bad.json:3: value")));
}

// A copy needs nothing of its template, so one that was only copied can go with its last copy and be built again.
TEST_F(AssetStore, ATemplateThatWasOnlyCopiedGoesWithItsLastCopyWhenUnusedOnesAreReleased) {
  Assets::AddFile("Test/Sign.xml", kSign);
  Assets::AddFile("Test/Lamp.xml", R"(<Object name="Lamp"/>)");
  Assets::AddFile("Test/Shop.xml", R"(<Object name="Shop"><Sign word="inn" post="Test/Lamp"/></Object>)");
  Assets::AddFile("Test/Held.xml", R"(<Object name="Held"/>)");
  const Ref<SceneObject> first = Assets::Instantiate("Test/Sign");
  const Ref<SceneObject> second = Assets::Instantiate("Test/Sign");
  const Ref<SceneObject> shop = Assets::Instantiate("Test/Shop");
  const Ref<SceneObject> held = Assets::Load<SceneObject>("Test/Held");
  // This copy is gone at once, yet the template survives below because `Load` handed it out.
  // `LoadToCopy` makes no such claim, so `sign` can be released.
  DestroyImmediate(Assets::Instantiate("Test/Held"));
  const Ref<SceneObject> sign = Assets::LoadToCopy("Test/Sign");
  const Ref<SceneObject> lamp = shop->Get<Sign>()->post;

  Destroy(first);
  // `second` still lives, so this request leaves the sign's template alone, and it does not carry
  // over to the later loss of that copy.
  Assets::UnloadUnused();
  Step();
  EXPECT_TRUE(sign) << "a copy is left";
  Destroy(second);
  Step();
  EXPECT_TRUE(sign) << "only when asked";

  DestroyImmediate(shop);
  Assets::UnloadUnused();
  EXPECT_TRUE(sign) << "at the end of the frame";
  Step();
  EXPECT_FALSE(sign);
  EXPECT_TRUE(lamp) << "a field names it";
  EXPECT_TRUE(held) << "it was handed out";
  const Ref<SceneObject> again = Assets::Instantiate("Test/Sign");
  ASSERT_TRUE(again);
  EXPECT_EQ(again->Get<Sign>()->post->AnchoredPosition(), (Vec2{1, 2}));
}

TEST_F(AssetStore, AsynchronousLoadsNeverFinishInsideTheCall) {
  int answers = 0;
  // A missing file is answered too, once. The callback refers to a local, so it has to run before
  // the test returns.
  Assets::LoadAsync<Link>("Test/none", Unowned([&](Ref<Link>) { ++answers; }));
  EXPECT_EQ(answers, 0);
  Step();
  EXPECT_EQ(answers, 1);
}

}  // namespace
}  // namespace engine
