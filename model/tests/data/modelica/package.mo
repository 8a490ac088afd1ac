package ThreeWallRoom
extends Modelica.Icons.Library2;
end ThreeWallRoom;
