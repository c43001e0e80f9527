"""What the art programs share: the palette, meshes, glTF files, drawing and sound synthesis."""
