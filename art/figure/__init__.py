"""The humanoid: its skeleton, body and wardrobe, and the means to pose and animate it."""
