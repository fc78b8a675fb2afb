// VehicleArt: a body on four wheels, a cabin with windows, lamps front and back.
#include "scene/art/VehicleArt.h"

#include "engine/render/MeshBuilder.h"
#include "scene/art/ArtShapes.h"

namespace wm::art {

namespace {

// Sizes in full, not halves. cabinShift moves the cabin along z, and a negative value sets it
// toward the back.
struct Body {
    float length, width, height, cabinLength, cabinHeight, cabinShift;
    glm::vec4 paint, cabin;
};

constexpr float kWheelWidth = 0.1f;
const Body kMoneyVanBody{1.5f, 0.7f, 0.4f, 0.9f, 0.32f, -0.1f, Rgb(0x2d6a4f), Rgb(0x40916c)};
const Body kBlackCarBody{1.4f, 0.68f, 0.3f, 0.7f, 0.26f, -0.05f, Rgb(0x1f1f24), Rgb(0x2b2b33)};
const Body kBusBody{2.2f, 0.8f, 0.5f, 2.1f, 0.42f, 0.0f, Rgb(0xffb703), Rgb(0xffc94d)};

// A kind other than kMoney or kBlack gets the bus.
const Body& BodyOf(VehicleArt::Kind kind) {
    return kind == VehicleArt::kMoney ? kMoneyVanBody : kind == VehicleArt::kBlack ? kBlackCarBody : kBusBody;
}

void Vehicle(MeshBuilder& b, const Body& v) {
    // The underside lies at 0.144, below the wheel tops at 0.32, so the wheels reach up beside the
    // body. For the money van the body then ends at 0.544 and the cabin's centre is at 0.704.
    const float base = VehicleArt::kWheelRadius * 0.9f;
    b.SetColor(v.paint).Box({0, base + v.height / 2, 0}, {v.width, v.height, v.length});
    const float cy = base + v.height + v.cabinHeight / 2;
    b.SetColor(v.cabin).Box({0, cy, v.cabinShift}, {v.width * 0.9f, v.cabinHeight, v.cabinLength});
    // The pane is 0.01 deep and centred 0.005 ahead of the cabin, so its outer face stands clear
    // of the cabin's front and does not flicker against it.
    b.SetColor(Rgb(0x9ad1ff)).Box({0, cy, v.cabinShift + v.cabinLength / 2 + 0.005f}, {v.width * 0.8f, v.cabinHeight * 0.7f, 0.01f});
    for (float x : {-v.width / 2 - 0.005f, v.width / 2 + 0.005f})
        b.SetColor(Rgb(0x9ad1ff)).Box({x, cy, v.cabinShift}, {0.01f, v.cabinHeight * 0.6f, v.cabinLength * 0.85f});
    for (float x : {-v.width * 0.32f, v.width * 0.32f}) {
        b.SetColor(Rgb(0xfff3b0)).Box({x, base + v.height * 0.6f, v.length / 2 + 0.01f}, {0.1f, 0.07f, 0.02f});
        b.SetColor(Rgb(0xe63946)).Box({x, base + v.height * 0.6f, -v.length / 2 - 0.01f}, {0.1f, 0.07f, 0.02f});
    }
    // A dark band whose lower edge is level with the body's. It is 0.01 wider on either side and
    // 0.02 longer at either end, so its faces do not coincide with the body's.
    b.SetColor(Shade(v.paint, -0.5f)).Box({0, base + 0.03f, 0}, {v.width + 0.02f, 0.06f, v.length + 0.04f});
}

// Takes the finished mesh and records half the body's width and length as its footprint: 0.35 by
// 0.75 for the money van.
Mesh Finish(MeshBuilder& b, const Body& v) {
    Mesh mesh = b.Take();
    Footprint(mesh, v.width / 2, v.length / 2);
    return mesh;
}

}  // namespace

std::vector<glm::vec3> VehicleArt::WheelCentres(Kind kind) {
    const Body& v = BodyOf(kind);
    std::vector<glm::vec3> centres;
    for (float z : {-v.length * 0.32f, v.length * 0.32f})
        for (float x : {-v.width / 2 + 0.04f, v.width / 2 - 0.04f}) centres.push_back({x, kWheelRadius, z});
    return centres;
}

Mesh VehicleArt::Wheel() {
    MeshBuilder b;
    // The namespace is spelled out because a bare Wheel would find this class's own method.
    art::Wheel(b, {0.0f, 0.0f, 0.0f}, kWheelRadius, kWheelWidth);
    return b.Take();
}

Mesh VehicleArt::MoneyCar() {
    MeshBuilder b;
    Vehicle(b, kMoneyVanBody);
    // A gold coin on each flank: this van brings the takings.
    for (float x : {-0.36f, 0.36f}) {
        b.SetColor(Rgb(0xffc933)).Box({x, 0.55f, -0.1f}, {0.02f, 0.26f, 0.26f});
        // The factor 1.03 moves the mark to 0.3708, so it stands out about 0.01 beyond the coin's
        // face.
        b.SetColor(Rgb(0xe09f1f)).Box({x * 1.03f, 0.55f, -0.1f}, {0.02f, 0.14f, 0.06f});
    }
    return Finish(b, kMoneyVanBody);
}

Mesh VehicleArt::BlackCar() {
    MeshBuilder b;
    Vehicle(b, kBlackCarBody);
    b.SetColor(Rgb(0xc9a227)).Box({0, 0.48f, 0.7f}, {0.5f, 0.04f, 0.02f});
    return Finish(b, kBlackCarBody);
}

Mesh VehicleArt::PeopleBus() {
    MeshBuilder b;
    Vehicle(b, kBusBody);
    // Written as literals, 0.01 beyond the bus's 0.8 by 2.2 body on its four sides; a new size in
    // kBusBody has to be carried over here by hand.
    b.SetColor(Rgb(0xfb8500)).Box({0, 0.5f, 0}, {0.82f, 0.08f, 2.22f});
    b.SetColor(Rgb(0xffffff)).Box({0, 1.11f, 0}, {0.6f, 0.05f, 1.8f});
    return Finish(b, kBusBody);
}

}  // namespace wm::art
