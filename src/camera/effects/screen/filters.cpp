/*
 * Implements the filters that a camera effect system can run, each ending in one blit from source
 * to destination through a material. The two block filters first make their material and look up
 * property ids if needed, then write the block grid again on each call, so changes to the camera
 * or the settings show in the next picture.
 */
#include "camera/effects/screen/customCameraEffect.h"
#include "camera/effects/screen/pixelCameraEffect.h"
#include "camera/effects/screen/solidCameraEffect.h"

namespace Torvane {

namespace {

/// Makes the filter's own material on first use, and looks up a property the first time it is asked for.
void prepareMaterial(Ref<Material>& material, Ref<Shader> shader)
{
    // A material that exists is kept, so assigning another shader later has no effect on it.
    if (!material) material = Material::create(shader);
}

void lookUp(int& id, const std::string& name)
{
    if (id == -1) id = Shader::propertyId(name);
}

}

void customCameraEffect::renderEffect(Ref<RenderTexture> source, Ref<RenderTexture> destination, Ref<Camera> camera)
{
    Graphics::blit(source, destination, mainMaterial);
}

void pixelCameraEffect::renderEffect(Ref<RenderTexture> source, Ref<RenderTexture> destination, Ref<Camera> camera)
{
    const float blocks = BlockCount;
    const float aspect = camera ? camera->aspect() : 1;

    prepareMaterial(mainMaterial, mainShader);
    lookUp(blockCountID, blockCountName);
    lookUp(blockSizeID, blockSizeName);
    lookUp(colorID, colorName);

    // Dividing the rows by the aspect keeps the blocks square: 128 blocks across at 16:9 give 72
    // down, and the block size is the inverse, 1/128 by 1/72 of the picture.
    mainMaterial->setVector(blockCountID, {blocks, blocks / aspect, 0, 0});
    mainMaterial->setVector(blockSizeID, {1 / blocks, 1 / (blocks / aspect), 0, 0});
    if (useEffectColor) mainMaterial->setColor(colorID, effectColor);

    Graphics::blit(source, destination, mainMaterial);
}

void solidCameraEffect::renderEffect(Ref<RenderTexture> source, Ref<RenderTexture> destination, Ref<Camera> camera)
{
    const float width = camera ? float(camera->pixelWidth()) : float(source->width());
    const float height = camera ? float(camera->pixelHeight()) : float(source->height());
    // Without a sheet a tile counts as 1 pixel, which keeps the divisions below valid.
    const float tile = mainTexture ? float(mainTexture->height()) : 1;

    prepareMaterial(mainMaterial, mainShader);
    lookUp(blockCountID, blockCountName);
    lookUp(blockSizeID, blockSizeName);
    lookUp(tintColorID, tintColorName);
    lookUp(sprTexID, sprTexName);
    lookUp(colorID, colorName);

    // A sheet 16 pixels high on a 1920 by 1080 picture gives 120 by 67.5 blocks; the count may be
    // fractional.
    mainMaterial->setVector(blockCountID, {width / tile, height / tile, 0, 0});
    mainMaterial->setVector(blockSizeID, {1 / (width / tile), 1 / (height / tile), 0, 0});
    mainMaterial->setColor(colorID, regularColor);
    mainMaterial->setTexture(sprTexID, mainTexture);
    if (useEffectColor) mainMaterial->setColor(tintColorID, effectColor);

    Graphics::blit(source, destination, mainMaterial);
}

}
